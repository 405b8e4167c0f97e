// urls.lst on disk: missing, read and written back byte for byte, unreadable and
// unwritable files, and the path fixed at loading.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "mapfiles/writer_scratch.h"
#include "shell/url_list_file.h"

namespace quorvel {
namespace {

// Checks reading and writing of urls.lst on real files, each test in a temporary folder of its
// own. Most tests put bytes on disk, call ReadUrlListFile or WriteUrlListFile, and compare the raw
// bytes afterwards. Reading reports through the fields of UrlListRead; writing returns a message
// that is empty on success. The last three go through UrlListStore, which takes its path when
// loading and uses it again when saving, so a load has to come first.
class UrlListFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QString ListPath() const { return PathOf(QStringLiteral("urls.lst")); }

    void WriteBytes(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Comparing the byte count catches a short write, which would otherwise leave a test with
        // the wrong input.
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        // The marker text keeps a file that cannot be opened apart from an empty one, which some
        // tests expect.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir dir_;
};

TEST_F(UrlListFileTest, AMissingFileGivesAnEmptyListWithoutAMessage) {
    const UrlListRead read = ReadUrlListFile(ListPath());
    EXPECT_TRUE(read.ok());
    // A missing file is no error: ok() stays true, and only existed tells it from a file without
    // entries.
    EXPECT_FALSE(read.existed);
    EXPECT_TRUE(read.entries.empty());
}

TEST_F(UrlListFileTest, ACrLfFileIsWrittenBackByteForByte) {
    // The empty second line must become an entry of its own, and the single byte E9 must pass
    // through without conversion to UTF-8.
    const QByteArray bytes("http://a/\r\n\r\nhttp://c/caf\xe9\r\n");
    WriteBytes(ListPath(), bytes);
    const UrlListRead read = ReadUrlListFile(ListPath());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_TRUE(read.existed);
    EXPECT_EQ(read.entries, (UrlList{"http://a/", "", "http://c/caf\xe9"}));
    EXPECT_EQ(WriteUrlListFile(ListPath(), read.entries), QString());
    EXPECT_EQ(ReadBytes(ListPath()), bytes);
}

TEST_F(UrlListFileTest, AnLfOnlyFileIsWrittenBackWithCrLf) {
    WriteBytes(ListPath(), "a\n\nb\n");
    const UrlListRead read = ReadUrlListFile(ListPath());
    EXPECT_EQ(read.entries, (UrlList{"a", "", "b"}));
    EXPECT_EQ(WriteUrlListFile(ListPath(), read.entries), QString());
    // Line ends are not remembered from reading: each LF comes back as CR LF, the one of the empty
    // line included.
    EXPECT_EQ(ReadBytes(ListPath()), QByteArray("a\r\n\r\nb\r\n"));
}

TEST_F(UrlListFileTest, CtrlZAndALongLineAreReadAsTheRulesSay) {
    const QByteArray longLine(70000, 'x');
    WriteBytes(ListPath(), longLine + "\r\nshort\r\n\x1A" "after\r\n");
    const UrlListRead read = ReadUrlListFile(ListPath());
    EXPECT_EQ(read.entries, (UrlList{std::string(65536, 'x'), "short"}));
    EXPECT_EQ(WriteUrlListFile(ListPath(), read.entries), QString());
    EXPECT_EQ(ReadBytes(ListPath()), QByteArray(65536, 'x') + "\r\nshort\r\n");
}

// Tests may run as root, where permission bits do not stop reading; a folder
// standing where the file should be cannot be read as a file by anyone.
TEST_F(UrlListFileTest, AnUnreadableFileNamesTheFileAndTheReasonAndGivesAnEmptyList) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("urls.lst")));
    const UrlListRead read = ReadUrlListFile(ListPath());
    // Something does stand at the path, so existed is true although nothing could be read. This
    // separates the case from a missing file.
    EXPECT_TRUE(read.existed);
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.entries.empty());
    EXPECT_TRUE(read.error.contains(QDir::toNativeSeparators(ListPath()))) << read.error.toStdString();
    EXPECT_TRUE(read.error.contains(QStringLiteral("folder"))) << read.error.toStdString();
}

TEST_F(UrlListFileTest, AnUnwritableListNamesTheFileAndTheReason) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("urls.lst")));
    const QString error = WriteUrlListFile(ListPath(), {"a"});
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(ListPath()))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("folder"))) << error.toStdString();

    // Here the parent folder is absent, so the file cannot be created. It is a different failure
    // from the folder standing in the file's place above.
    const QString missingFolder = PathOf(QStringLiteral("gone/urls.lst"));
    const QString error2 = WriteUrlListFile(missingFolder, {"a"});
    EXPECT_TRUE(error2.contains(QDir::toNativeSeparators(missingFolder))) << error2.toStdString();
    // The system's wording is not fixed here. The message only has to exceed the path by more than
    // 25 characters, which one that merely names the file would not.
    EXPECT_GT(error2.size(), QDir::toNativeSeparators(missingFolder).size() + 25) << "no reason given";
}

// A full disk (here a file size limit in a child process) must not empty the
// list: the old file stays, and the message gives the system's reason.
TEST_F(UrlListFileTest, AFullDiskLeavesTheOldListAndSaysWhy) {
    const QByteArray old("http://a/\r\nhttp://b/\r\n");
    WriteBytes(ListPath(), old);
    // The limit of 0 bytes holds for the child process only, so this process can still write. The
    // message comes back wrapped in a FileResult.
    const testing::ChildResult r = testing::RunInChild(testing::FileSizeLimit(0), [this] {
        const QString error = WriteUrlListFile(ListPath(), {"http://new/"});
        return error.isEmpty() ? FileResult::Success() : FileResult::Failure(error.toStdString());
    });
    // A child that never ran would also leave the old file in place, so this must hold before the
    // other checks mean anything.
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.result.ok);
    EXPECT_NE(r.result.message.find(QDir::toNativeSeparators(ListPath()).toStdString()), std::string::npos)
        << r.result.message;
    // EFBIG is the system's error for a write past the file size limit.
    EXPECT_NE(r.result.message.find(std::strerror(EFBIG)), std::string::npos) << r.result.message;
    EXPECT_EQ(ReadBytes(ListPath()), old);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"urls.lst"});
}

TEST_F(UrlListFileTest, WritingReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    WriteBytes(ListPath(), "one\r\ntwo\r\nthree\r\n");
    // The new list is shorter than the old one, so old lines would remain at the end if the file
    // were overwritten without being cut.
    EXPECT_EQ(WriteUrlListFile(ListPath(), {"1"}), QString());
    EXPECT_EQ(ReadBytes(ListPath()), QByteArray("1\r\n"));
    // An empty list gives a file of 0 bytes and does not delete it; the folder listing below still
    // finds urls.lst.
    EXPECT_EQ(WriteUrlListFile(ListPath(), {}), QString());
    EXPECT_EQ(ReadBytes(ListPath()), QByteArray());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"urls.lst"});
}

// The store's list lives in $XDG_DATA_HOME/Quorvel, set here to a folder of
// the test's own.
class DataFolderTest : public UrlListFileTest {
protected:
    void SetUp() override {
        saved_ = qgetenv("XDG_DATA_HOME");
        hadOne_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(PathOf(QStringLiteral("data"))));
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("start")));
    }
    void TearDown() override {
        if (hadOne_)
            qputenv("XDG_DATA_HOME", saved_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    QString DataList() const { return PathOf(QStringLiteral("data/Quorvel/urls.lst")); }
    QString StartFolder() const { return PathOf(QStringLiteral("start")); }
    QString OldList() const { return PathOf(QStringLiteral("start/urls.lst")); }

private:
    QByteArray saved_;
    bool hadOne_ = false;
};

TEST_F(DataFolderTest, TheListLivesInTheDataFolder) {
    EXPECT_EQ(DataFolderUrlListPath(), DataList());
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("data/Quorvel"))));
    WriteBytes(DataList(), "http://a/\r\n");
    WriteBytes(OldList(), "http://old/\r\n");  // an old list beside a new one is not read

    UrlListStore store;
    const UrlListRead read = store.LoadFromDataFolder(StartFolder());
    EXPECT_EQ(read.entries, UrlList{"http://a/"});
    EXPECT_TRUE(store.TakenOverFrom().isEmpty());
    EXPECT_EQ(store.Save({"http://a/", "http://b/"}), QString());
    EXPECT_EQ(ReadBytes(DataList()), QByteArray("http://a/\r\nhttp://b/\r\n"));
    EXPECT_EQ(ReadBytes(OldList()), QByteArray("http://old/\r\n"));
}

TEST_F(DataFolderTest, AnOldListIsTakenOverOnceAndLeftAsItWas) {
    WriteBytes(OldList(), "one\ntwo\n");
    UrlListStore first;
    EXPECT_EQ(first.LoadFromDataFolder(StartFolder()).entries, (UrlList{"one", "two"}));
    EXPECT_EQ(first.TakenOverFrom(), OldList());
    EXPECT_EQ(first.UrlListPath(), DataList());
    // Even a list emptied before the close goes to the new place, so that the
    // old one is not taken over again.
    EXPECT_EQ(first.Save({}), QString());
    EXPECT_EQ(ReadBytes(DataList()), QByteArray());
    EXPECT_EQ(ReadBytes(OldList()), QByteArray("one\ntwo\n"));

    UrlListStore second;
    EXPECT_TRUE(second.LoadFromDataFolder(StartFolder()).entries.empty());
    EXPECT_TRUE(second.TakenOverFrom().isEmpty());
}

// An old list too large to read, planted in the folder of a downloaded site,
// is refused with the reason and neither taken over nor touched.
TEST_F(DataFolderTest, AnOldListBeyondTheLimitsIsNotTakenOver) {
    WriteBytes(OldList(), QByteArray(qsizetype(100000) + 1, '\n'));
    UrlListStore store;
    const UrlListRead read = store.LoadFromDataFolder(StartFolder());
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.entries.empty());
    EXPECT_TRUE(read.error.contains(QDir::toNativeSeparators(OldList()))) << read.error.toStdString();
    EXPECT_TRUE(store.TakenOverFrom().isEmpty());
    EXPECT_EQ(store.Save({}), QString());
    EXPECT_FALSE(QFile::exists(DataList()));
    EXPECT_EQ(store.Save({"a"}), QString());
    EXPECT_EQ(ReadBytes(DataList()), QByteArray("a\r\n"));
    EXPECT_EQ(QFileInfo(OldList()).size(), 100001);
}

TEST_F(DataFolderTest, NoListAndNoEntryCreateNoFileNorFolder) {
    UrlListStore store;
    EXPECT_TRUE(store.LoadFromDataFolder(StartFolder()).ok());
    EXPECT_EQ(store.Save({}), QString());
    EXPECT_FALSE(QFile::exists(DataList()));
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("data"))));
    // The first entry makes the folder and the file.
    EXPECT_EQ(store.Save({"a"}), QString());
    EXPECT_EQ(ReadBytes(DataList()), QByteArray("a\r\n"));
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsNamedInTheMessage) {
    WriteBytes(PathOf(QStringLiteral("data")), "a file where the data folder should be");
    UrlListStore store;
    EXPECT_TRUE(store.LoadFromDataFolder(StartFolder()).ok());
    const QString error = store.Save({"a"});
    EXPECT_TRUE(error.contains(PathOf(QStringLiteral("data")))) << error.toStdString();
}

TEST_F(UrlListFileTest, WithoutAFileTheListIsCreatedAtTheEnd) {
    UrlListStore store;
    EXPECT_TRUE(store.Load(ListPath()).ok());
    // Loading fixes the path even when no file is there; Save needs it to create one.
    EXPECT_EQ(store.UrlListPath(), ListPath());
    EXPECT_EQ(store.Save({"a", "a"}), QString());
    EXPECT_EQ(ReadBytes(ListPath()), QByteArray("a\r\na\r\n"));
}

// A urls.lst planted in a downloaded site's folder: more bytes or lines than a
// URL list holds is refused at once with the reason, and the file is kept.
TEST_F(UrlListFileTest, AListBeyondTheLimitsIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* what;
        std::function<void(QFile&)> fill;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"200 MB", [](QFile& f) { ASSERT_TRUE(f.resize(200 * 1024 * 1024)); }, "it is 200 MiB, more than the 16 MiB"},
        {"lines", [](QFile& f) { f.write(QByteArray(qsizetype(100000) + 1, '\n')); },
         "more than 100000 lines"},
    };
    for (const Case& c : cases) {
        {
            QFile file(ListPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            c.fill(file);
        }
        const qint64 size = QFileInfo(ListPath()).size();
        UrlListStore store;
        const UrlListRead read = store.Load(ListPath());
        EXPECT_FALSE(read.ok()) << c.what;
        EXPECT_TRUE(read.entries.empty()) << c.what;
        EXPECT_TRUE(read.error.contains(QDir::toNativeSeparators(ListPath()))) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.reason))) << read.error.toStdString();
        // Closing with the list untouched writes nothing; URLs added are
        // refused with a message rather than put in the file's place.
        EXPECT_EQ(store.Save({}), QString()) << c.what;
        const QString refused = store.Save({"http://a/"});
        EXPECT_TRUE(refused.contains(QStringLiteral("left as it is"))) << refused.toStdString();
        EXPECT_EQ(QFileInfo(ListPath()).size(), size) << c.what;
    }
    // At the limits the list is read.
    WriteBytes(ListPath(), QByteArray(qsizetype(100000), '\n'));
    const UrlListRead atLimit = ReadUrlListFile(ListPath());
    EXPECT_TRUE(atLimit.ok()) << atLimit.error.toStdString();
    EXPECT_EQ(atLimit.entries.size(), 100000u);
}

TEST_F(UrlListFileTest, SavingBeforeLoadingIsRefusedWithAMessage) {
    UrlListStore store;
    // Without a load there is no path to write to, and the caller must get a message instead of a
    // silent loss.
    EXPECT_FALSE(store.Save({"a"}).isEmpty());
}

}  // namespace
}  // namespace quorvel
