// The recent maps and the window's layout in the profile: the list's order,
// its limit and its duplicates, the round trip through the file, the hints
// setting kept as it was, and a profile that cannot be used. The GUI test main
// points XDG_CONFIG_HOME at a private folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/profile_setting.h"
#include "platform/recent_maps.h"

namespace quorvel {
namespace {

RecentMap Entry(int n, const QString& mapName = {}) {
    return {QStringLiteral("/maps/m%1.map").arg(n), mapName, QStringLiteral("/pictures/p%1.gif").arg(n)};
}

class RecentMapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(path_);
        QDir().rmdir(path_);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).absolutePath()));
    }
    void TearDown() override {
        QFile::remove(path_);
        QDir().rmdir(path_);
    }
    QByteArray ProfileText() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString path_ = HintsProfilePath();
};

TEST(RecentMapList, NewestFirstWithoutDuplicatesAndAtMostEight) {
    std::vector<RecentMap> list;
    for (int n = 1; n <= 10; ++n) list = WithRecentMap(list, Entry(n));
    ASSERT_EQ(list.size(), kMaxRecentMaps);
    EXPECT_EQ(list.front(), Entry(10));
    EXPECT_EQ(list.back(), Entry(3));

    list = WithRecentMap(list, Entry(5));  // opened again: to the front, once
    ASSERT_EQ(list.size(), kMaxRecentMaps);
    EXPECT_EQ(list[0], Entry(5));
    EXPECT_EQ(std::count(list.begin(), list.end(), Entry(5)), 1);
    EXPECT_EQ(list.back(), Entry(3));

    // One entry per file: a page's other map, or the file with and without a
    // map name, takes the place of the entry before, and the latest wins.
    list = WithRecentMap({Entry(2)}, Entry(1, "nav"));
    list = WithRecentMap(list, Entry(1, "footer"));
    EXPECT_EQ(list, (std::vector<RecentMap>{Entry(1, "footer"), Entry(2)}));
    list = WithRecentMap(list, Entry(1));
    EXPECT_EQ(list, (std::vector<RecentMap>{Entry(1), Entry(2)}));
    list = WithRecentMap(list, Entry(2, "nav"));
    EXPECT_EQ(list, (std::vector<RecentMap>{Entry(2, "nav"), Entry(1)}));
    // The picture of the latest opening counts.
    RecentMap other = Entry(1, "nav");
    other.picture = "/pictures/new.png";
    list = WithRecentMap(list, other);
    EXPECT_EQ(list, (std::vector<RecentMap>{other, Entry(2, "nav")}));
}

TEST_F(RecentMapsTest, ReadBackAsWrittenBesideTheHintsSetting) {
    ASSERT_EQ(WriteHintsSetting(false), QString());
    const std::vector<RecentMap> list{Entry(1, "nav"), Entry(2), {"/maps/no picture.map", "", ""}};
    ASSERT_EQ(WriteRecentMaps(list), QString());
    const RecentMapsRead read = ReadRecentMaps();
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.maps, list);
    EXPECT_FALSE(ReadHintsSetting().showHints);
    EXPECT_TRUE(ProfileText().startsWith("[Quorvel]\nHints=NO\n")) << ProfileText().toStdString();
    // Texts are kept so that no character needs the INI file's escapes.
    const std::vector<RecentMap> odd{{"/maps/a;b,c=d \"e\"\\f\u00e9.map", "n\u00e4me", "/p/#1 %20.gif"}};
    ASSERT_EQ(WriteRecentMaps(odd), QString());
    EXPECT_EQ(ReadRecentMaps().maps, odd);

    ASSERT_EQ(WriteRecentMaps({Entry(3)}), QString());  // a shorter list leaves nothing of the longer
    EXPECT_EQ(ReadRecentMaps().maps, (std::vector<RecentMap>{Entry(3)}));
}

// A list kept by an earlier version may name one file twice ("site.map" and
// "site.map [nav]"): the newer, listed first, is read.
TEST_F(RecentMapsTest, AFileListedTwiceIsReadOnce) {
    ASSERT_EQ(WriteRecentMaps({Entry(1, "nav"), Entry(2), Entry(1), Entry(3), Entry(2, "top")}), QString());
    EXPECT_EQ(ReadRecentMaps().maps, (std::vector<RecentMap>{Entry(1, "nav"), Entry(2), Entry(3)}));
}

TEST_F(RecentMapsTest, EntriesWithoutAMapFileAndBeyondEightAreNotRead) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text = "[RecentMaps]\ncount=10\n";
    for (int i = 1; i <= 10; ++i)
        text += "mapFile" + QByteArray::number(i) + "=" + (i == 2 ? QByteArray() : "%2Fm" + QByteArray::number(i)) + "\n";
    file.write(text);
    file.close();
    const RecentMapsRead read = ReadRecentMaps();
    ASSERT_EQ(read.maps.size(), kMaxRecentMaps);
    EXPECT_EQ(read.maps[0].mapFile, "/m1");
    EXPECT_EQ(read.maps[1].mapFile, "/m3");
    EXPECT_EQ(read.maps[7].mapFile, "/m9");
}

// A count far beyond the entries stored (up to the largest int and past it)
// reads the entries there are, at once.
TEST_F(RecentMapsTest, ACountBeyondTheStoredEntriesReadsThoseStored) {
    for (const QByteArray& count : {QByteArray("2147483647"), QByteArray("9223372036854775807"), QByteArray("-5")}) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[RecentMaps]\ncount=" + count + "\nmapFile1=%2Fm1\nmapFile2=%2Fm2\n");
        file.close();
        const RecentMapsRead read = ReadRecentMaps();
        EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        const std::vector<QString> expected =
            count.startsWith('-') ? std::vector<QString>{} : std::vector<QString>{"/m1", "/m2"};
        std::vector<QString> files;
        for (const RecentMap& m : read.maps) files.push_back(m.mapFile);
        EXPECT_EQ(files, expected) << count.toStdString();
    }
}

// What the user wrote into the profile is kept: a comment, other groups, the
// line ends.
TEST_F(RecentMapsTest, WritingLeavesTheRestOfTheProfileAsItWas) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; mine\r\n[Quorvel]\r\nHints=NO\r\n[Other]\r\nkey=a\\,b\r\n");
    file.close();
    ASSERT_EQ(WriteRecentMaps({Entry(1)}), QString());
    ASSERT_EQ(WriteWindowLayout({QByteArray("g"), QByteArray("s"), std::nullopt}), QString());
    EXPECT_TRUE(ProfileText().startsWith("; mine\r\n[Quorvel]\r\nHints=NO\r\n[Other]\r\nkey=a\\,b\r\n"))
        << ProfileText().toStdString();
    EXPECT_EQ(ReadRecentMaps().maps, (std::vector<RecentMap>{Entry(1)}));
}

TEST_F(RecentMapsTest, TheWindowLayoutReadBackAsWritten) {
    EXPECT_TRUE(ReadWindowLayout().geometry.isEmpty());
    EXPECT_FALSE(ReadWindowLayout().zoom);
    ASSERT_EQ(WriteWindowLayout({QByteArray("\x01\x02geometry", 10), QByteArray("state\0x", 7), 4.0}), QString());
    WindowLayout read = ReadWindowLayout();
    EXPECT_EQ(read.geometry, QByteArray("\x01\x02geometry", 10));
    EXPECT_EQ(read.state, QByteArray("state\0x", 7));
    EXPECT_EQ(read.zoom, 4.0);
    ASSERT_EQ(WriteWindowLayout({QByteArray("g"), QByteArray("s"), std::nullopt}), QString());
    EXPECT_FALSE(ReadWindowLayout().zoom);
}

// A folder in the place of the profile (file modes do not stop root).
TEST_F(RecentMapsTest, AProfileThatCannotBeUsedIsNamedInTheMessage) {
    ASSERT_TRUE(QDir().mkdir(path_));
    const RecentMapsRead read = ReadRecentMaps();
    EXPECT_TRUE(read.maps.empty());
    EXPECT_TRUE(read.error.contains(QDir::toNativeSeparators(path_))) << read.error.toStdString();
    const QString written = WriteRecentMaps({Entry(1)});
    EXPECT_TRUE(written.contains(QDir::toNativeSeparators(path_)) && written.contains("cannot be written"))
        << written.toStdString();
}

}  // namespace
}  // namespace quorvel
