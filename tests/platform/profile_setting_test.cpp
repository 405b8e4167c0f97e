// The Show Hints setting in the profile: only "NO" turns hints off, and the
// written values are "YES" and "NO". The GUI test main points XDG_CONFIG_HOME
// at a private folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstring>

#include "mapfiles/writer_scratch.h"
#include "platform/profile_setting.h"

namespace quorvel {
namespace {

// Runs the hints reader and writer against the real profile path, clearing whatever stands there
// before and after each test. WriteProfile puts raw bytes down and ProfileText fetches them back,
// so reader and writer are also checked apart from each other and not only against one another.
// Both report a failure as text that is empty on success. The failures come from a folder standing
// at path_ or from a file size limit, which work without permission bits.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = HintsProfilePath();
        // QFile::remove does not delete a folder and rmdir takes only an empty one, so the two
        // calls together clear either thing a test may leave at path_. The call that does not fit
        // just returns false, which is why neither result is checked.
        QFile::remove(path_);
        QDir().rmdir(path_);
        // QFile creates no parent folders, so WriteProfile and the tests that call mkdir(path_)
        // depend on this. mkpath also succeeds when the folder is already there.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).absolutePath()));
    }
    void TearDown() override {
        QFile::remove(path_);
        QDir().rmdir(path_);
    }
    void WriteProfile(const QByteArray& text) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A missing or unopenable file gives the same empty result as an empty file, so existence has
    // to be checked separately, as ReadingWritesNothing does.
    QByteArray ProfileText() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString path_;
};

TEST_F(ProfileTest, TheProfileLivesInTheUsersConfigurationFolder) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    // cleanPath on both sides drops differences such as a doubled slash: a variable of "/tmp/x/"
    // still matches "/tmp/x/Quorvel/Quorvel.ini".
    EXPECT_EQ(QDir::cleanPath(path_), QDir::cleanPath(config + "/Quorvel/Quorvel.ini"));
    // The file the writer replaces is the one QSettings reads.
    const QSettings profile(QSettings::IniFormat, QSettings::UserScope, "Quorvel", "Quorvel");
    EXPECT_EQ(QDir::cleanPath(profile.fileName()), QDir::cleanPath(path_));
}

struct ReadCase {
    const char* name;
    QByteArray file;  // null: no profile file at all
    bool showHints;
};

class ProfileReadTest : public ProfileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, OnlyUpperCaseNoTurnsHintsOff) {
    if (!GetParam().file.isNull()) WriteProfile(GetParam().file);
    const HintsProfileRead read = ReadHintsSetting();
    EXPECT_EQ(read.showHints, GetParam().showHints);
    // Holds for NoFile too: a profile that does not exist yet is a normal state, not a read error.
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
}

// QSettings takes an unescaped comma in an INI value as a list separator, so ListValue is a list
// of two texts, not the text "NO", and hints stay on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(ReadCase{"NoFile", QByteArray(), true},
                      ReadCase{"NoKey", "[Quorvel]\nOther=1\n", true},
                      ReadCase{"Off", "[Quorvel]\nHints=NO\n", false},
                      ReadCase{"OffWithCrLf", "[Quorvel]\r\nHints=NO\r\n", false},
                      ReadCase{"LowerCaseNo", "[Quorvel]\nHints=no\n", true},
                      ReadCase{"MixedCaseNo", "[Quorvel]\nHints=No\n", true},
                      ReadCase{"Yes", "[Quorvel]\nHints=YES\n", true},
                      ReadCase{"EmptyValue", "[Quorvel]\nHints=\n", true},
                      ReadCase{"LongerWord", "[Quorvel]\nHints=NOT\n", true},
                      ReadCase{"ListValue", "[Quorvel]\nHints=NO,NO\n", true},
                      ReadCase{"OtherSection", "[Other]\nHints=NO\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, WritesYesAndNoInTheQuorvelSection) {
    EXPECT_EQ(WriteHintsSetting(false), QString());
    // Compared as whole bytes, so a second group or key left by the later write of YES would show
    // up as well.
    EXPECT_EQ(ProfileText(), QByteArray("[Quorvel]\nHints=NO\n"));
    EXPECT_FALSE(ReadHintsSetting().showHints);
    EXPECT_EQ(WriteHintsSetting(true), QString());
    EXPECT_EQ(ProfileText(), QByteArray("[Quorvel]\nHints=YES\n"));
    EXPECT_TRUE(ReadHintsSetting().showHints);
}

// What the window does at start and at the end: read, then write what was read.
TEST_F(ProfileTest, AMissingKeyOrLowerCaseNoIsWrittenBackAsYes) {
    for (const QByteArray& start : {QByteArray(), QByteArray("[Quorvel]\nHints=no\n")}) {
        SCOPED_TRACE(start.toStdString());
        // The first pass leaves a written profile behind, and a null start writes nothing over it.
        // Without this removal such a start would not mean a missing file.
        QFile::remove(path_);
        if (!start.isNull()) WriteProfile(start);
        EXPECT_EQ(WriteHintsSetting(ReadHintsSetting().showHints), QString());
        EXPECT_EQ(QSettings(path_, QSettings::IniFormat).value("Quorvel/Hints").toString(), QStringLiteral("YES"));
    }
}

TEST_F(ProfileTest, WritingKeepsTheOtherSettings) {
    WriteProfile("[Quorvel]\nHints=no\nOther=kept\n[Else]\nKey=value\n");
    EXPECT_EQ(WriteHintsSetting(false), QString());
    QSettings profile(path_, QSettings::IniFormat);
    EXPECT_EQ(profile.value("Quorvel/Hints").toString(), QStringLiteral("NO"));
    EXPECT_EQ(profile.value("Quorvel/Other").toString(), QStringLiteral("kept"));
    EXPECT_EQ(profile.value("Else/Key").toString(), QStringLiteral("value"));
}

TEST_F(ProfileTest, ReadingWritesNothing) {
    // SetUp has removed the profile, so a file found on the next line could only come from this
    // read.
    EXPECT_TRUE(ReadHintsSetting().showHints);
    EXPECT_FALSE(QFileInfo::exists(path_));
}

// A folder in the place of the file (permission bits do not stop root).
TEST_F(ProfileTest, AProfileThatCannotBeWrittenGivesAMessageNamingTheFile) {
    // mkdir makes only the last level of the path; SetUp has already made the parents.
    ASSERT_TRUE(QDir().mkdir(path_));
    const QString error = WriteHintsSetting(false);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path_))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("folder"))) << error.toStdString();
}

// A full disk (here a file size limit in a child process) must not empty the
// profile: the old file stays, and the message gives the system's reason.
TEST_F(ProfileTest, AFullDiskLeavesTheProfileAsItWasAndSaysWhy) {
    const QByteArray old("[Quorvel]\nHints=YES\nOther=kept\n");
    WriteProfile(old);
    // The limit applies to a child process, so the parent can still write files afterwards. The
    // error text is handed back inside a FileResult, because a variable set in the child would not
    // change in the parent.
    const testing::ChildResult r = testing::RunInChild(testing::FileSizeLimit(0), [] {
        const QString error = WriteHintsSetting(false);
        return error.isEmpty() ? FileResult::Success() : FileResult::Failure(error.toStdString());
    });
    // Failure is the expected result here, so a child that never ran must be told apart from one
    // whose write failed.
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.result.ok);
    EXPECT_NE(r.result.message.find(QDir::toNativeSeparators(path_).toStdString()), std::string::npos)
        << r.result.message;
    // Going over a file size limit is reported as EFBIG, not as the ENOSPC of a disk that is
    // really full.
    EXPECT_NE(r.result.message.find(std::strerror(EFBIG)), std::string::npos) << r.result.message;
    EXPECT_EQ(ProfileText(), old);
}

TEST_F(ProfileTest, AProfileThatCannotBeReadLeavesHintsOnAndSaysWhy) {
    ASSERT_TRUE(QDir().mkdir(path_));
    const HintsProfileRead read = ReadHintsSetting();
    // The default holds on failure too, so showHints has a usable value even when error is set.
    EXPECT_TRUE(read.showHints);
    EXPECT_TRUE(read.error.contains(QDir::toNativeSeparators(path_))) << read.error.toStdString();
}

}  // namespace
}  // namespace quorvel
