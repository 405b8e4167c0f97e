// The outline colour in the profile: written as "#rrggbb" in group View, read
// back; anything else read as the fallback. The GUI test main points
// XDG_CONFIG_HOME at a private folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/outline_colour_setting.h"
#include "platform/profile_setting.h"

namespace quorvel {
namespace {

// Blue is a colour no test writes to the profile, so reading it back can only mean the fallback
// was taken.
const QColor kFallback(0, 0, 255);

class OutlineColourSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = HintsProfilePath();
        QFile::remove(path_);
        // Only the folder is made, so each test starts without a profile file.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).absolutePath()));
    }
    void TearDown() override { QFile::remove(path_); }
    // Opening with WriteOnly truncates, so each call replaces the whole profile. A failed ASSERT
    // here leaves only this helper; the calling test runs on.
    void WriteProfile(const QByteArray& text) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray ProfileText() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString path_;
};

TEST_F(OutlineColourSettingTest, AWrittenColourIsReadBackAndKeepsTheOtherSettings) {
    WriteProfile("[Quorvel]\nHints=NO\n");
    EXPECT_TRUE(WriteOutlineColourSetting(QColor(255, 0, 255)).isEmpty());
    EXPECT_TRUE(ProfileText().contains("OutlineColour=#ff00ff")) << ProfileText().toStdString();
    EXPECT_TRUE(ProfileText().contains("Hints=NO"));
    const OutlineColourRead read = ReadOutlineColourSetting(kFallback);
    EXPECT_EQ(read.colour, QColor(255, 0, 255));
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
}

TEST_F(OutlineColourSettingTest, AnythingButAColourIsTheFallback) {
    // The null array stands for no profile at all and must come first, since later rounds leave a
    // file behind. The digit strings miss six by one either way: five, then seven.
    for (const QByteArray& text : {QByteArray(), QByteArray("[View]\n"), QByteArray("[View]\nOutlineColour=red\n"),
                                   QByteArray("[View]\nOutlineColour=#12345\n"),
                                   QByteArray("[View]\nOutlineColour=#1234567\n"),
                                   QByteArray("[Other]\nOutlineColour=#ffff00\n")}) {
        if (!text.isNull()) WriteProfile(text);
        EXPECT_EQ(ReadOutlineColourSetting(kFallback).colour, kFallback) << text.toStdString();
    }
    // Capital digits count as well: FF, FF, 00 gives 255, 255, 0. This also shows that the rounds
    // above did not pass merely because every read gives the fallback.
    WriteProfile("[View]\nOutlineColour=#FFFF00\n");
    EXPECT_EQ(ReadOutlineColourSetting(kFallback).colour, QColor(255, 255, 0));
}

TEST_F(OutlineColourSettingTest, AProfileThatCannotBeWrittenIsNamed) {
    QFile::remove(path_);
    ASSERT_TRUE(QDir().mkpath(path_));  // a folder where the file should be
    const QString error = WriteOutlineColourSetting(QColor(255, 0, 255));
    // Removed before the check because TearDown's QFile::remove does not delete a folder, which
    // would otherwise block later tests.
    QDir().rmdir(path_);
    EXPECT_TRUE(error.contains(QFileInfo(path_).fileName())) << error.toStdString();
}

}  // namespace
}  // namespace quorvel
