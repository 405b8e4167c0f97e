// Which dropped URLs are opened, and as what.
#include <gtest/gtest.h>

#include "shell/file_drop.h"

namespace quorvel {
namespace {

TEST(DroppedFiles, TheFirstPictureAndTheFirstMapOfTheLocalFiles) {
    // The web picture stands first and must not win, since only local files count: a.gif is then
    // the first picture and b.bmp comes too late. WORLD.MAP goes before page.html by order, and
    // its capitals do not matter.
    const FilesToOpen files = FilesOfDrop({QUrl("https://example.com/x.png"), QUrl::fromLocalFile("/tmp/a.gif"),
                                           QUrl::fromLocalFile("/tmp/WORLD.MAP"), QUrl::fromLocalFile("/tmp/b.bmp"),
                                           QUrl::fromLocalFile("/tmp/page.html")});
    EXPECT_EQ(files.picture, "/tmp/a.gif");
    EXPECT_EQ(files.map, "/tmp/WORLD.MAP");
}

TEST(DroppedFiles, MapFilesAreKnownByTheirEndings) {
    for (const char* map : {"a.map", "a.htm", "a.html", "A.HTM"}) EXPECT_TRUE(IsMapFileName(map)) << map;
    // Only the last ending counts, so a.map.gif is a picture, and a bare "map" has no ending.
    for (const char* picture : {"a.gif", "a.jpg", "a.pcx", "a.bmp", "a.png", "a", "a.map.gif", "map"})
        EXPECT_FALSE(IsMapFileName(picture)) << picture;
}

TEST(DroppedFiles, WebAddressesAloneHoldNothingToOpen) {
    EXPECT_FALSE(DropHoldsFiles({QUrl("https://example.com/a.map"), QUrl("ftp://example.com/b.gif")}));
    EXPECT_FALSE(DropHoldsFiles({}));
    // One local file among web addresses is enough.
    EXPECT_TRUE(DropHoldsFiles({QUrl("https://example.com/a.map"), QUrl::fromLocalFile("/tmp/a.map")}));
}

}  // namespace
}  // namespace quorvel
