// The names of maps that have none of their own: one rule for the editor and
// quorvel-map, and never an empty name written.
#include <gtest/gtest.h>

#include "editing/map_naming.h"

namespace quorvel {
namespace {

TEST(MapNamingTest, AFileNameBecomesAMapName) {
    const std::pair<std::string, std::string> cases[] = {
        {"site.map", "site"},
        {"/home/u/pages/x.html", "x"},
        {"a.b.map", "a.b"},
        {"my site.map", "mysite"},      // HTML allows no whitespace in a map name
        {"tab\there\n.map", "tabhere"},
        {".hidden", ".hidden"},
        {"caf\xC3\xA9.map", "caf\xC3\xA9"},
        {" .map", "map"},
        {"", "map"},
        {"dir/", "map"},
    };
    for (const auto& [file, name] : cases) EXPECT_EQ(MapNameFromFile(file), name) << file;
}

TEST(MapNamingTest, TheMapsNameFollowsItsFile) {
    MapModel doc;
    doc.MapUntitled = true;
    doc.MapFileName = "Untitled";
    EXPECT_EQ(MapNameOf(doc), "map");
    EXPECT_EQ(ProposedMapName(doc, "/p/x.html"), "x");
    doc.MapName = "nav";
    EXPECT_EQ(ProposedMapName(doc, "/p/x.html"), "nav");
    doc = MapModel{};
    doc.MapFileName = "/m/site.map";
    EXPECT_EQ(MapNameOf(doc), "site");
    EXPECT_EQ(ProposedMapName(doc, "/p/x.html"), "site");
}

TEST(MapNamingTest, AnEmptyNameIsWrittenAsTheUnnamedMapsName) {
    EXPECT_EQ(WrittenMapName(""), "map");
    EXPECT_EQ(WrittenMapName("nav"), "nav");
}

}  // namespace
}  // namespace quorvel
