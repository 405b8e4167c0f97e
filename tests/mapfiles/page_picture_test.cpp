// The picture a page shows under one of its maps: which <img> names the map
// (as a browser's usemap picks it), and where its src leads from the page's
// folder.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "mapfiles/page_picture.h"

namespace quorvel {
namespace {

struct SourceCase {
    const char* name;
    const char* page;
    const char* mapName;
    std::optional<std::string> source;
};

void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.name; }

class PictureSourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(PictureSourceTest, IsTheSrcOfTheFirstImageWhoseUsemapPicksTheMap) {
    const SourceCase& c = GetParam();
    EXPECT_EQ(PictureSourceOfMap(HtmlPage(c.page), c.mapName), c.source);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureSourceTest,
    ::testing::Values(
        SourceCase{"ByName", R"(<img src="a.gif" usemap="#nav"><map name="nav"></map>)", "nav", "a.gif"},
        SourceCase{"AnImageTagIsAnImg", R"(<image src="a.gif" usemap="#nav"><map name="nav"></map>)", "nav", "a.gif"},
        SourceCase{"ImageAfterTheMap", R"(<map name="nav"></map><p><img usemap="#nav" src="b.gif">)", "nav", "b.gif"},
        SourceCase{"ById", R"(<img src="a.gif" usemap="#m1"><map id="m1"></map>)", "m1", "a.gif"},
        // The part after the first "#" names the map, whatever stands before it.
        SourceCase{"PageBeforeTheHash", R"(<img src="a.gif" usemap="x.html#nav"><map name="nav"></map>)", "nav", "a.gif"},
        SourceCase{"NoHashNamesNothing", R"(<img src="a.gif" usemap="nav"><map name="nav"></map>)", "nav", std::nullopt},
        SourceCase{"CaseCounts", R"(<img src="a.gif" usemap="#NAV"><map name="nav"></map>)", "nav", std::nullopt},
        SourceCase{"OtherMapsImageIsNotTaken",
                   R"(<img src="top.gif" usemap="#top"><img src="nav.gif" usemap="#nav"><map name="top"></map><map name="nav"></map>)",
                   "nav", "nav.gif"},
        // "#nav" picks the first map of that name: an image of a second "nav"
        // shows the first one.
        SourceCase{"SecondMapOfTheNameIsShownByNone",
                   R"(<img src="a.gif" usemap="#nav"><map name="nav"></map><map id="nav"></map>)", "nav", "a.gif"},
        SourceCase{"ImageInACommentDoesNotCount",
                   R"(<!-- <img src="old.gif" usemap="#nav"> --><img src="new.gif" usemap="#nav"><map name="nav"></map>)",
                   "nav", "new.gif"},
        SourceCase{"ImageInNoscriptDoesNotCount",
                   R"(<noscript><img src="old.gif" usemap="#nav"></noscript><map name="nav"></map>)", "nav", std::nullopt},
        SourceCase{"ImageWithoutSrcIsPassedOver",
                   R"(<img usemap="#nav"><img src=" b.gif " usemap="#nav"><map name="nav"></map>)", "nav", "b.gif"},
        SourceCase{"ReferencesDecoded", R"(<img src="a&amp;b.gif" usemap="#nav"><map name="nav"></map>)", "nav",
                   "a&b.gif"},
        SourceCase{"NoSuchMap", R"(<img src="a.gif" usemap="#nav"><map name="nav"></map>)", "other", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct PathCase {
    const char* name;
    const char* source;
    std::optional<std::string> path;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class PicturePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PicturePathTest, IsResolvedFromThePagesFolderAsABrowserDoes) {
    const PathCase& c = GetParam();
    EXPECT_EQ(PicturePathBesidePage("/site/docs/page.html", c.source), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PicturePathTest,
    ::testing::Values(PathCase{"Beside", "logo.gif", "/site/docs/logo.gif"},
                      PathCase{"InAFolder", "img/logo.gif", "/site/docs/img/logo.gif"},
                      PathCase{"Up", "../img/logo.gif", "/site/img/logo.gif"},
                      PathCase{"FromTheRoot", "/pics/logo.gif", "/pics/logo.gif"},
                      PathCase{"Escapes", "my%20logo%23.gif", "/site/docs/my logo#.gif"},
                      PathCase{"QueryAndFragmentDropped", "logo.gif?v=2#x", "/site/docs/logo.gif"},
                      PathCase{"FileUrl", "file:///pics/logo.gif", "/pics/logo.gif"},
                      PathCase{"WebAddress", "https://example.com/logo.gif", std::nullopt},
                      PathCase{"OtherHost", "file://server/logo.gif", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
