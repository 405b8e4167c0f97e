// The grid and snapping in the profile: the round trip, the defaults for a
// profile without them, values that are not understood, and the rest of the
// profile kept. The GUI test main points XDG_CONFIG_HOME at a private folder.
#include "platform/grid_setting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/profile_setting.h"

namespace quorvel {
namespace {

// Every test here works on the one file HintsProfilePath() names, so each starts and ends without
// it: a profile left by one would change the defaults the next expects.
class GridSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(path_);
        // Opening a file for writing creates the file but not its folder, so in a fresh config
        // home WriteProfile would fail without this.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).absolutePath()));
    }
    void TearDown() override { QFile::remove(path_); }
    void WriteProfile(const QByteArray& text) {
        // Opening for writing empties the file, so a second call in a test replaces the first
        // text; the local QFile closes on return, before the profile is read.
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray ProfileText() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString path_ = HintsProfilePath();
};

TEST_F(GridSettingTest, WithoutAProfileTheGridIsOffAtItsDefaultSize) {
    const GridSettingRead read = ReadGridSetting();
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.settings, GridSettings{});
}

TEST_F(GridSettingTest, WhatIsWrittenReadsBack) {
    WriteProfile("[Quorvel]\nHints=NO\n");
    GridSettings s;
    s.shown = true;
    s.size = 24;
    s.style = GridStyle::Dots;
    s.snapToGrid = true;
    s.snapToHotSpots = true;
    ASSERT_TRUE(WriteGridSetting(s).isEmpty());
    EXPECT_EQ(ReadGridSetting().settings, s);
    EXPECT_TRUE(ProfileText().startsWith("[Quorvel]\nHints=NO\n")) << ProfileText().toStdString();
    EXPECT_TRUE(ProfileText().contains("[Grid]")) << ProfileText().toStdString();
    // Now a [Grid] section already exists and one value goes from true to false, so a leftover old
    // value would show up here.
    s.style = GridStyle::Lines;
    s.snapToHotSpots = false;
    ASSERT_TRUE(WriteGridSetting(s).isEmpty());
    EXPECT_EQ(ReadGridSetting().settings, s);
}

TEST_F(GridSettingTest, ValuesNotUnderstoodKeepTheDefaultsAndSizesTheirRange) {
    WriteProfile("[Grid]\nShown=yes\nSize=12px\nStyle=stars\nSnapToGrid=YES\n");
    // Only the upper-case YES counts: "yes", "12px" and "stars" leave their fields at the
    // defaults.
    GridSettings expected;
    expected.snapToGrid = true;
    EXPECT_EQ(ReadGridSetting().settings, expected);
    // 0 and 99999 are whole numbers, so they are moved to the nearest limit instead of falling
    // back to the default as "12px" does.
    WriteProfile("[Grid]\nSize=0\n");
    EXPECT_EQ(ReadGridSetting().settings.size, kMinGridSize);
    WriteProfile("[Grid]\nSize=99999\n");
    EXPECT_EQ(ReadGridSetting().settings.size, kMaxGridSize);
}

}  // namespace
}  // namespace quorvel
