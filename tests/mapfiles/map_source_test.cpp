/*
 * Pins down the exact text that the NCSA, CERN and HTML line builders give for a MapModel held in
 * memory; no map goes to disk here. Spot and MapOf build the input, NcsaLines, CernLines and
 * HtmlLines turn it into a vector of lines without line ends, and LinesText joins such a vector
 * into the text of a file. One worked map is run through the three formats, first as lines and
 * then as bytes, and a table of single HotSpots covers rounding, short or overlong value lists and
 * escaping. The other tests cover what surrounds the areas: the img line, the map name, the
 * default URL and the picture's file name.
 */
#include "mapfiles/map_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "storage/atomic_file.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Nothing is checked here, so a case can make lastCoord disagree with the values on purpose. A
// polygon has to pass the index of its last value in use, 5 for three points; rectangles and
// circles leave it at -1, since their lines are built from four values whatever it says.
HotSpot Spot(HotSpotKind kind, std::vector<std::int16_t> values, std::string url, int lastCoord = -1) {
    HotSpot h;
    h.Kind = kind;
    h.Coords = std::move(values);
    h.LastCoord = static_cast<std::int16_t>(lastCoord);
    h.URL = std::move(url);
    return h;
}

// Where the second argument is left out, the map has no default URL: the server formats then have
// no default line, while HTML still closes with a default area marked nohref.
MapModel MapOf(std::vector<HotSpot> spots, std::string defaultUrl = "") {
    MapModel doc;
    doc.HotSpots = std::move(spots);
    doc.DefaultURL = std::move(defaultUrl);
    return doc;
}

// The map named nav over C:\PICS\LOGO.GIF: a rectangle, a circle and a triangle.
MapModel WorkedExample() {
    // The circle's edge point lies 3 right of and 4 below its centre, which makes the radius a
    // whole 5, so no rounding enters the worked example. The triangle's six values give a last
    // index of 5.
    return MapOf({Spot(HotSpotKind::Rectangle, {10, 20, 110, 80}, "a.htm"),
                  Spot(HotSpotKind::Circle, {200, 150, 203, 154}, "b.htm"),
                  Spot(HotSpotKind::Polygon, {5, 5, 60, 5, 30, 40}, "c.htm", 5)},
                 "index.htm");
}

// The URL comes before the points, and the circle keeps its edge point instead of a radius. Each
// shape line ends in a blank, the default line does not.
TEST(MapSourceTest, WorkedExampleInTheNcsaFormat) {
    EXPECT_THAT(NcsaLines(WorkedExample()),
                ElementsAre("rect a.htm 10,20 110,80 ", "circle b.htm 200,150 203,154 ", "poly c.htm 5,5 60,5 30,40 ",
                            "default index.htm"));
}

// Here the URL comes last, with no blank after it, and the circle's edge point is replaced by the
// radius: the root of 3*3 + 4*4 is 5.
TEST(MapSourceTest, WorkedExampleInTheCernFormat) {
    EXPECT_THAT(CernLines(WorkedExample()),
                ElementsAre("rect (10,20) (110,80) a.htm", "circle (200,150) 5 b.htm", "poly (5,5) (60,5) (30,40) c.htm",
                            "default index.htm"));
}

// The picture's folder is cut off, so the page looks for the image beside itself. The shape is
// spelled polygon here, against poly in the server formats.
TEST(MapSourceTest, WorkedExampleInTheHtmlFormat) {
    EXPECT_THAT(HtmlLines(WorkedExample(), "C:\\PICS\\LOGO.GIF", "nav"),
                ElementsAre("<img src=\"LOGO.GIF\" usemap=\"#nav\">", "<map name=\"nav\">",
                            "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">",
                            "<area shape=\"circle\" coords=\"200,150,5\" href=\"b.htm\">",
                            "<area shape=\"polygon\" coords=\"5,5,60,5,30,40\" href=\"c.htm\">",
                            "<area shape=\"default\" href=\"index.htm\">", "</map>"));
}

// What a page's area carried beyond the HotSpot is part of its HTML text (the
// Source dialog's, the clipboard's): the alt text, then the kept attributes in
// their order, every value escaped so that it reads back as it was.
TEST(MapSourceTest, HtmlLinesCarryAltTextsAndKeptAttributes) {
    HotSpot rich = Spot(HotSpotKind::Rectangle, {10, 20, 110, 80}, "page.php?id=3&x=4");
    rich.Alt = "Europe \"EU\"";
    // The names are in neither rising nor falling order, so sorting them on the way out would fail
    // the test.
    rich.Attributes = {{"title", "Go"}, {"target", "_blank"}, {"data-x", "a&b"}};
    HotSpot decorative = Spot(HotSpotKind::Circle, {200, 150, 203, 154}, "b.htm");
    // An alt text set to nothing still differs from one never set: this circle is written with
    // alt="", while HotSpots whose Alt is left alone get no alt attribute at all.
    decorative.Alt = "";
    EXPECT_THAT(HtmlLines(MapOf({rich, decorative}), "LOGO.GIF", "nav"),
                ElementsAre("<img src=\"LOGO.GIF\" usemap=\"#nav\">", "<map name=\"nav\">",
                            "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"page.php?id=3&amp;x=4\" "
                            "alt=\"Europe &quot;EU&quot;\" title=\"Go\" target=\"_blank\" data-x=\"a&amp;b\">",
                            "<area shape=\"circle\" coords=\"200,150,5\" href=\"b.htm\" alt=\"\">",
                            "<area shape=\"default\" nohref>", "</map>"));
}

// The last line ends in CR LF too, and the blank that closes an NCSA shape line stays in front of
// the line end.
TEST(MapSourceTest, WorkedExampleAsFileTextsByteForByte) {
    EXPECT_EQ(LinesText(NcsaLines(WorkedExample())),
              "rect a.htm 10,20 110,80 \r\ncircle b.htm 200,150 203,154 \r\npoly c.htm 5,5 60,5 30,40 \r\n"
              "default index.htm\r\n");
    EXPECT_EQ(LinesText(CernLines(WorkedExample())),
              "rect (10,20) (110,80) a.htm\r\ncircle (200,150) 5 b.htm\r\npoly (5,5) (60,5) (30,40) c.htm\r\n"
              "default index.htm\r\n");
    EXPECT_EQ(LinesText(HtmlLines(WorkedExample(), "C:\\PICS\\LOGO.GIF", "nav")),
              "<img src=\"LOGO.GIF\" usemap=\"#nav\">\r\n<map name=\"nav\">\r\n"
              "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">\r\n"
              "<area shape=\"circle\" coords=\"200,150,5\" href=\"b.htm\">\r\n"
              "<area shape=\"polygon\" coords=\"5,5,60,5,30,40\" href=\"c.htm\">\r\n"
              "<area shape=\"default\" href=\"index.htm\">\r\n</map>\r\n");
}

// With no lines to join, the server text is wholly empty, without even a line end. The HTML form
// keeps its frame, so the picture still has a map to refer to.
TEST(MapSourceTest, EmptyMapGivesNoServerSideLinesAndTheBareHtmlMap) {
    const MapModel empty;
    EXPECT_THAT(NcsaLines(empty), IsEmpty());
    EXPECT_THAT(CernLines(empty), IsEmpty());
    EXPECT_EQ(LinesText(NcsaLines(empty)), "");
    EXPECT_THAT(HtmlLines(empty, "/pics/logo.gif", "m"),
                ElementsAre("<img src=\"logo.gif\" usemap=\"#m\">", "<map name=\"m\">",
                            "<area shape=\"default\" nohref>", "</map>"));
}

TEST(MapSourceTest, ReplacedMapLeavesOutTheImgLine) {
    EXPECT_THAT(HtmlLines(MapOf({}, "home.htm"), "logo.gif", "nav", false),
                ElementsAre("<map name=\"nav\">", "<area shape=\"default\" href=\"home.htm\">", "</map>"));
}

// One HotSpot alone, in the three formats.
struct SingleSpotCase {
    const char* what;
    // For a polygon, the values written stop at LastCoord or at the end of the list, whichever
    // comes first. A LastCoord of 4 over six values leaves five: the server formats write the
    // pairs 1,2 and 3,4 and drop the lone 5, HTML writes all five, and the 99 appears nowhere.
    HotSpot spot;
    const char* ncsa;
    const char* cern;
    const char* html;  // the area line
};

class SingleSpotTest : public ::testing::TestWithParam<SingleSpotCase> {};

TEST_P(SingleSpotTest, LineInEachFormat) {
    const SingleSpotCase& c = GetParam();
    const MapModel doc = MapOf({c.spot});
    EXPECT_THAT(NcsaLines(doc), ElementsAre(c.ncsa));
    EXPECT_THAT(CernLines(doc), ElementsAre(c.cern));
    const std::vector<std::string> html = HtmlLines(doc, "p.gif", "m", false);
    // Without the img line the four lines are the map tag, the area, the default area and the
    // closing tag. The assertion stops the test before html[1] could be read from a shorter
    // vector.
    ASSERT_EQ(html.size(), 4u);
    EXPECT_EQ(html[1], c.html);
}

// The circles fix how a radius is worked out. Offsets of 1,1 give 1.41 and so 1, offsets of 2,2
// give 2.83 and so 3. At 300 the square is 90000, too large for 16 bits. Across the whole range
// each offset is 65535 and the sum of squares 8589672450, more than 32 bits hold; its root,
// 92680.49, is written as 92680. A radius may therefore exceed the largest coordinate, 32767.
// Rectangle corners are never sorted. The tests are named by position, so a case inserted in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleSpotTest,
    ::testing::Values(
        SingleSpotCase{"empty URL", Spot(HotSpotKind::Rectangle, {10, 20, 110, 80}, ""), "rect  10,20 110,80 ",
                       "rect (10,20) (110,80) ", "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"\">"},
        SingleSpotCase{"corners in stored order", Spot(HotSpotKind::Rectangle, {110, 80, 10, 20}, "a.htm"),
                       "rect a.htm 110,80 10,20 ", "rect (110,80) (10,20) a.htm",
                       "<area shape=\"rect\" coords=\"110,80,10,20\" href=\"a.htm\">"},
        SingleSpotCase{"negative values", Spot(HotSpotKind::Rectangle, {-5, -32768, 32767, 0}, "n"),
                       "rect n -5,-32768 32767,0 ", "rect (-5,-32768) (32767,0) n",
                       "<area shape=\"rect\" coords=\"-5,-32768,32767,0\" href=\"n\">"},
        SingleSpotCase{"radius 5", Spot(HotSpotKind::Circle, {0, 0, 3, 4}, "u"), "circle u 0,0 3,4 ",
                       "circle (0,0) 5 u", "<area shape=\"circle\" coords=\"0,0,5\" href=\"u\">"},
        SingleSpotCase{"radius of 1.41 rounds down", Spot(HotSpotKind::Circle, {0, 0, 1, 1}, "u"),
                       "circle u 0,0 1,1 ", "circle (0,0) 1 u", "<area shape=\"circle\" coords=\"0,0,1\" href=\"u\">"},
        SingleSpotCase{"radius of 2.83 rounds up", Spot(HotSpotKind::Circle, {0, 0, 2, 2}, "u"),
                       "circle u 0,0 2,2 ", "circle (0,0) 3 u", "<area shape=\"circle\" coords=\"0,0,3\" href=\"u\">"},
        SingleSpotCase{"radius past the 16-bit square", Spot(HotSpotKind::Circle, {0, 0, 300, 0}, "u"),
                       "circle u 0,0 300,0 ", "circle (0,0) 300 u",
                       "<area shape=\"circle\" coords=\"0,0,300\" href=\"u\">"},
        SingleSpotCase{"radius across the whole range", Spot(HotSpotKind::Circle, {-32768, -32768, 32767, 32767}, "u"),
                       "circle u -32768,-32768 32767,32767 ", "circle (-32768,-32768) 92680 u",
                       "<area shape=\"circle\" coords=\"-32768,-32768,92680\" href=\"u\">"},
        SingleSpotCase{"radius 0", Spot(HotSpotKind::Circle, {7, 8, 7, 8}, "u"), "circle u 7,8 7,8 ",
                       "circle (7,8) 0 u", "<area shape=\"circle\" coords=\"7,8,0\" href=\"u\">"},
        SingleSpotCase{"odd polygon: complete pairs, all values in HTML",
                       Spot(HotSpotKind::Polygon, {1, 2, 3, 4, 5, 99}, "p", 4), "poly p 1,2 3,4 ",
                       "poly (1,2) (3,4) p", "<area shape=\"polygon\" coords=\"1,2,3,4,5\" href=\"p\">"},
        SingleSpotCase{"polygon holding fewer values than LastCoord says",
                       Spot(HotSpotKind::Polygon, {1, 2, 3, 4}, "p", 7), "poly p 1,2 3,4 ", "poly (1,2) (3,4) p",
                       "<area shape=\"polygon\" coords=\"1,2,3,4\" href=\"p\">"},
        SingleSpotCase{"values past LastCoord are not written",
                       Spot(HotSpotKind::Polygon, {1, 2, 3, 4, 5, 6, 7, 8}, "p", 5), "poly p 1,2 3,4 5,6 ",
                       "poly (1,2) (3,4) (5,6) p", "<area shape=\"polygon\" coords=\"1,2,3,4,5,6\" href=\"p\">"},
        SingleSpotCase{"rectangle short of values reads them as 0", Spot(HotSpotKind::Rectangle, {4, 5}, "r"),
                       "rect r 4,5 0,0 ", "rect (4,5) (0,0) r", "<area shape=\"rect\" coords=\"4,5,0,0\" href=\"r\">"},
        SingleSpotCase{"server-side texts as stored but blanks; HTML escapes & and the double quote in values",
                       Spot(HotSpotKind::Rectangle, {1, 2, 3, 4}, "a \"b\"\t<c>\v&amp;\f"),
                       "rect a%20\"b\"%09<c>%0B&amp;%0C 1,2 3,4 ", "rect (1,2) (3,4) a%20\"b\"%09<c>%0B&amp;%0C",
                       "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a &quot;b&quot;\t<c>\v&amp;amp;\f\">"},
        SingleSpotCase{"a plain URL stands as stored in HTML, line breaks included, a carriage return as a "
                       "reference; line breaks and NUL percent-encoded in the server-side texts",
                       Spot(HotSpotKind::Rectangle, {1, 2, 3, 4}, std::string("p?x=1;y=2#top\nnext\r\n", 20)),
                       "rect p?x=1;y=2#top%0Anext%0D%0A 1,2 3,4 ", "rect (1,2) (3,4) p?x=1;y=2#top%0Anext%0D%0A",
                       "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"p?x=1;y=2#top\nnext&#13;\n\">"}),
    [](const ::testing::TestParamInfo<SingleSpotCase>& info) { return "Case" + std::to_string(info.index); });

TEST(MapSourceTest, UnknownKindGivesNoLine) {
    // A kind outside the three shapes is passed over without leaving an empty line, and the
    // HotSpot after it and the default URL are still written.
    const MapModel doc = MapOf({Spot(static_cast<HotSpotKind>('x'), {1, 2, 3, 4}, "x"),
                                   Spot(HotSpotKind::Rectangle, {1, 2, 3, 4}, "r")},
                                  "d");
    EXPECT_THAT(NcsaLines(doc), ElementsAre("rect r 1,2 3,4 ", "default d"));
    EXPECT_THAT(CernLines(doc), ElementsAre("rect (1,2) (3,4) r", "default d"));
    EXPECT_THAT(HtmlLines(doc, "p", "m", false),
                ElementsAre("<map name=\"m\">", "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"r\">",
                            "<area shape=\"default\" href=\"d\">", "</map>"));
}

// The lines a copy of several puts on the clipboard: the written file's own
// area lines, byte for byte as it has them between <map> and the default area.
TEST(MapSourceTest, AreaLinesOfSeveralAreTheWrittenFilesLines) {
    // The carriage return has to come out as a reference, because a raw one would read as part of
    // a line end. The angle brackets of the alt text stay as they are inside the quotes.
    HotSpot quoted = Spot(HotSpotKind::Rectangle, {1, 2, 3, 4}, "a&b \"c\"\r");
    quoted.Alt = "<x>";
    const MapModel doc = MapOf({quoted, Spot(static_cast<HotSpotKind>('x'), {1, 2, 3, 4}, "x"),
                                Spot(HotSpotKind::Polygon, {5, 5, 60, 5, 30, 40}, "c.htm", 5)});
    const std::vector<std::string> file = HtmlLines(doc, "p", "m", false);
    // Cuts off the map tag in front and the default area and closing tag behind. The offset of 1
    // holds only because HtmlLines was called without the img line; of five lines, the two areas
    // remain.
    const std::vector<std::string> areas(file.begin() + 1, file.end() - 2);
    EXPECT_EQ(HtmlAreaLines(doc.HotSpots), LinesText(areas));
    // Checked against fixed text as well, since the comparison above would still pass if both
    // functions changed in the same way.
    EXPECT_EQ(HtmlAreaLines(doc.HotSpots),
              "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a&amp;b &quot;c&quot;&#13;\" alt=\"<x>\">\r\n"
              "<area shape=\"polygon\" coords=\"5,5,60,5,30,40\" href=\"c.htm\">\r\n");
}

// The picture finds its map by this name, so both places must carry the same text; the blank is
// left unencoded in each.
TEST(MapSourceTest, MapNameGoesIntoBothPlacesAsStored) {
    const std::vector<std::string> lines = HtmlLines(MapOf({}), "x.gif", "My Map");
    EXPECT_EQ(lines[0], "<img src=\"x.gif\" usemap=\"#My Map\">");
    EXPECT_EQ(lines[1], "<map name=\"My Map\">");
}

// A map without a name would point the picture at "#", which no browser follows.
TEST(MapSourceTest, AnEmptyMapNameIsWrittenAsMap) {
    const std::vector<std::string> lines = HtmlLines(MapOf({}), "x.gif", "");
    EXPECT_EQ(lines[0], "<img src=\"x.gif\" usemap=\"#map\">");
    EXPECT_EQ(lines[1], "<map name=\"map\">");
}

// A backslash, a slash and the colon of a drive all count as separators, and the last one wins
// even where they are mixed. A text without any comes back whole, and one that ends in a separator
// gives an empty name.
TEST(MapSourceTest, PictureNameIsThePartAfterTheLastSeparator) {
    EXPECT_EQ(PictureFileName("C:\\PICS\\LOGO.GIF"), "LOGO.GIF");
    EXPECT_EQ(PictureFileName("/home/ann/pics/Logo.gif"), "Logo.gif");
    EXPECT_EQ(PictureFileName("C:LOGO.GIF"), "LOGO.GIF");
    EXPECT_EQ(PictureFileName("dir\\sub/x.png"), "x.png");
    EXPECT_EQ(PictureFileName("file not found"), "file not found");
    EXPECT_EQ(PictureFileName("/trailing/"), "");
}

// No lines and one empty line give different texts: nothing at all against a single CR LF. Blanks
// at the end of a line are kept, as the NCSA shape lines need.
TEST(MapSourceTest, LinesTextEndsEveryLineWithCrLf) {
    EXPECT_EQ(LinesText({}), "");
    EXPECT_EQ(LinesText({""}), "\r\n");
    EXPECT_EQ(LinesText({"a", "b c "}), "a\r\nb c \r\n");
}

}  // namespace
}  // namespace quorvel
