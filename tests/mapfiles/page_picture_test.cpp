// The picture a page shows under one of its maps: which <img> names the map
// (as a browser's usemap picks it), and where its src leads from the page's
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "mapfiles/page_picture.h"

namespace quorvel {
namespace {

// One page, the map asked about and the src expected for it. The name becomes the suffix of the
// test's name, so it has to be unique within the suite and hold only letters, digits and
// underscores. An empty source means that no picture is expected, which differs from an empty
// string.
struct SourceCase {
    const char* name;
    const char* page;
    const char* mapName;
    std::optional<std::string> source;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.name; }

class PictureSourceTest : public ::testing::TestWithParam<SourceCase> {};

// Each page is parsed afresh and asked for one map. Both sides compare as optionals, so a case
// that expects nothing fails on any string, even an empty one.
TEST_P(PictureSourceTest, IsTheSrcOfTheFirstImageWhoseUsemapPicksTheMap) {
    const SourceCase& c = GetParam();
    EXPECT_EQ(PictureSourceOfMap(HtmlPage(c.page), c.mapName), c.source);
}

// Three rules meet in ImageWithoutSrcIsPassedOver: the first image picks the map but has no src,
// so the search goes on, and the second one's " b.gif " comes back without its blanks. In
// NoSuchMap the image names "nav" while "other" is asked for, so the image is not taken as a
// fallback.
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

// A src as written in a page, and the local path it has to lead to. An empty path stands for a src
// that names no file on this machine.
struct PathCase {
    const char* name;
    const char* source;
    std::optional<std::string> path;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class PicturePathTest : public ::testing::TestWithParam<PathCase> {};

// The page's path is fixed and no base is given, so sources resolve against "/site/docs/", the
// path less its last segment. The test creates none of these files: the result has to come from
// the text alone.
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

// The href of the first <base> that has one, as a browser's document.baseURI
// takes it.
struct BaseCase {
    const char* name;
    const char* page;
    // Empty when the page has no <base> with an href that counts; the href is otherwise expected
    // as text, not yet resolved against anything.
    std::optional<std::string> href;
};

void PrintTo(const BaseCase& c, std::ostream* out) { *out << c.name; }

class BaseHrefTest : public ::testing::TestWithParam<BaseCase> {};

// BaseHref only picks and decodes: "../pics/" is expected back unchanged, since it is
// PicturePathBesidePage that resolves a base against the page's path.
TEST_P(BaseHrefTest, IsTheFirstBaseWithAnHref) {
    const BaseCase& c = GetParam();
    EXPECT_EQ(HtmlPage(c.page).BaseHref(), c.href);
}

// A <base> with only a target does not end the search, so "x/" is found behind it. Position in the
// page does not matter, but a comment or a <noscript> hides the element, and with no other <base>
// to find the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseHrefTest,
    ::testing::Values(BaseCase{"None", R"(<img src="a.gif" usemap="#nav">)", std::nullopt},
                      BaseCase{"InTheHead", R"(<head><base href="../pics/"></head><body>)", "../pics/"},
                      BaseCase{"OneWithoutHrefIsPassedOver", R"(<base target="_top"><base href="x/">)", "x/"},
                      BaseCase{"TheFirstCounts", R"(<base href="one/"><base href="two/">)", "one/"},
                      BaseCase{"InTheBodyCountsToo", R"(<body><p>text</p><base href="late/">)", "late/"},
                      BaseCase{"ReferencesDecoded", R"(<base href="a&amp;b/">)", "a&b/"},
                      BaseCase{"InACommentDoesNotCount", R"(<!-- <base href="old/"> --><base href="new/">)", "new/"},
                      BaseCase{"InNoscriptDoesNotCount", R"(<noscript><base href="old/"></noscript>)", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A base href and a src, both as a page would write them, with the path that the two give
// together.
struct BasedPathCase {
    const char* name;
    const char* base;
    const char* source;
    std::optional<std::string> path;
};

void PrintTo(const BasedPathCase& c, std::ostream* out) { *out << c.name; }

class BasedPicturePathTest : public ::testing::TestWithParam<BasedPathCase> {};

// Two resolutions follow each other here: the base against the page's path, then the source
// against the result. "../pics/" from "/site/docs/" gives "/site/pics/", and "logo.gif" then gives
// "/site/pics/logo.gif".
TEST_P(BasedPicturePathTest, TakesALocalBaseInThePagesFolderPlace) {
    const BasedPathCase& c = GetParam();
    EXPECT_EQ(PicturePathBesidePage("/site/docs/page.html", c.source, std::string(c.base)), c.path);
}

// A web address is treated differently in the two places. As a base it is ignored and the source
// still resolves from "/site/docs/"; as a source it gives no path at all. FileUrl shows that a
// base may name a file: "index.html" is dropped and "/srv/www/" remains. Blanks around a base, a
// line break among them, are not part of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BasedPicturePathTest,
    ::testing::Values(BasedPathCase{"RelativeFolder", "../pics/", "logo.gif", "/site/pics/logo.gif"},
                      // Without its "/" the last segment is a file's name, as in a browser.
                      BasedPathCase{"RelativeWithoutSlash", "../pics", "logo.gif", "/site/logo.gif"},
                      BasedPathCase{"AbsoluteFolder", "/srv/www/", "img/logo.gif", "/srv/www/img/logo.gif"},
                      BasedPathCase{"FileUrl", "file:///srv/www/index.html", "logo.gif", "/srv/www/logo.gif"},
                      BasedPathCase{"Blanks", "  ../pics/\n", "logo.gif", "/site/pics/logo.gif"},
                      BasedPathCase{"AnAbsoluteSourceWins", "../pics/", "/other/logo.gif", "/other/logo.gif"},
                      // A base on the web is passed over: the page's folder stands.
                      BasedPathCase{"WebAddress", "https://example.com/pics/", "logo.gif", "/site/docs/logo.gif"},
                      BasedPathCase{"OtherHost", "file://server/pics/", "logo.gif", "/site/docs/logo.gif"},
                      BasedPathCase{"EmptyIsThePage", "", "logo.gif", "/site/docs/logo.gif"},
                      BasedPathCase{"WebSource", "../pics/", "http://example.com/logo.gif", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// An <img>'s width or height as a browser reads a dimension, in whole pixels.
struct DimensionCase {
    const char* name;
    // Absent stands for a missing attribute and "" for one without text. They are separate inputs,
    // though both are expected to give no size.
    std::optional<std::string> value;
    std::optional<int> pixels;
};

void PrintTo(const DimensionCase& c, std::ostream* out) { *out << c.name; }

class DimensionTest : public ::testing::TestWithParam<DimensionCase> {};

// The optional is handed over as it is, so PixelsOfDimension itself has to cope with a missing
// attribute.
TEST_P(DimensionTest, IsReadAsABrowserReadsItInWholePixels) {
    EXPECT_EQ(PixelsOfDimension(GetParam().value), GetParam().pixels);
}

// Blanks may lead, then digits must follow, which is why "-400" and "px" give nothing. What comes
// after the digits is ignored, as in "400px", unless it makes the value a percentage or a
// fraction: "400." is still 400, but "400.5" is refused and not rounded. Results lie between 1 and
// 1000000. The twenty digits of ManyDigits exceed 64 bits, so the reading has to stop or check
// before it overflows and wraps into a plausible number.
INSTANTIATE_TEST_SUITE_P(
    Cases, DimensionTest,
    ::testing::Values(DimensionCase{"Absent", std::nullopt, std::nullopt},
                      DimensionCase{"Plain", "400", 400},
                      DimensionCase{"LeadingBlanks", " \t400", 400},
                      DimensionCase{"TrailingUnitIgnored", "400px", 400},
                      DimensionCase{"WholeWithAStop", "400.", 400},
                      DimensionCase{"Percentage", "50%", std::nullopt},
                      DimensionCase{"Fraction", "400.5", std::nullopt},
                      DimensionCase{"Zero", "0", std::nullopt},
                      DimensionCase{"NoDigits", "px", std::nullopt},
                      DimensionCase{"Sign", "-400", std::nullopt},
                      DimensionCase{"Empty", "", std::nullopt},
                      DimensionCase{"AtTheLimit", "1000000", 1000000},
                      DimensionCase{"BeyondTheLimit", "1000001", std::nullopt},
                      DimensionCase{"ManyDigits", "99999999999999999999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Only page.html is ever written here, never a.gif, so the size has to come back from the markup
// even when there is no picture to read.
TEST(FindPagePicture, GivesTheSizeThePageShowsThePictureAt) {
    const std::string folder = ::testing::TempDir() + "page_picture_shown";
    // Clears what an earlier run left, so that no stale picture can lie beside the page.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string page = folder + "/page.html";
    struct Case {
        const char* image;
        std::optional<int> width;
        std::optional<int> height;
    };
    // Width and height are read independently: a percentage or a missing attribute empties its own
    // field and leaves the other alone, as the height of 30 without a width shows.
    const Case cases[] = {
        {R"(<img src="a.gif" width="400" height=" 300px" usemap="#nav">)", 400, 300},
        {R"(<img src="a.gif" width="50%" usemap="#nav">)", std::nullopt, std::nullopt},
        {R"(<img src="a.gif" height="30" usemap="#nav">)", std::nullopt, 30},
        // The image without a src shows nothing: the size is the next one's.
        {R"(<img width="9" height="9" usemap="#nav"><img src="http://example.com/a.gif" width="8" usemap="#nav">)", 8,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // The checks below are shared by the whole table, so a failure needs the image's markup to
        // tell which row it came from.
        SCOPED_TRACE(c.image);
        // The stream is a temporary, closed at the end of this statement; the page is therefore
        // complete on disk before FindPagePicture opens it. Truncating keeps the tail of a longer
        // earlier row out of the next one.
        std::ofstream(page, std::ios::binary | std::ios::trunc) << c.image << R"(<map name="nav"></map>)";
        const PagePicture found = FindPagePicture(page, "nav");
        EXPECT_EQ(found.shownWidth, c.width);
        EXPECT_EQ(found.shownHeight, c.height);
    }
}

// What FindPagePicture tells of a page whose picture is not there: the page,
// the map, the src and the file that was looked for, and why.
TEST(FindPagePicture, NamesWhatWasLookedForWhenThePictureIsMissing) {
    const std::string folder = ::testing::TempDir() + "page_picture_missing";
    std::filesystem::remove_all(folder);  // nothing of an earlier run
    // The folder exists and only the picture in it is missing, so the lookup fails at the file
    // itself.
    std::filesystem::create_directories(folder + "/pics");
    const std::string page = folder + "/page.html";
    std::ofstream(page, std::ios::binary) << R"(<base href="pics/"><img src="gone.gif" usemap="#nav"><map name="nav"></map>)";
    const PagePicture missing = FindPagePicture(page, "nav");
    EXPECT_EQ(missing.path, "");
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    // The path in it shows that the base was applied: "pics/" and "gone.gif" give "/pics/gone.gif"
    // below the page's folder. The reason after the last colon is left open.
    EXPECT_EQ(missing.error.rfind(page + ": the picture of the map \"nav\" (gone.gif) cannot be read: " + folder +
                                      "/pics/gone.gif: ",
                                  0),
              0u)
        << missing.error;

    // These six bytes hold no dimensions or pixels, and still no error is expected below.
    std::ofstream(folder + "/pics/gone.gif", std::ios::binary) << "GIF89a";
    // The same page is asked again with only the picture added, so an earlier miss must not be
    // remembered.
    const PagePicture found = FindPagePicture(page, "nav");
    EXPECT_EQ(found.error, "");
    EXPECT_EQ(found.path, folder + "/pics/gone.gif");
}

}  // namespace
}  // namespace quorvel
