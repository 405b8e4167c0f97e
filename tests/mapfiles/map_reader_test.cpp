// Reading maps: the three sets of reading rules on small texts, the worked
// example, conversion errors, limits and files that cannot be read.
#include "mapfiles/map_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <vector>

#include "storage/file_bytes.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/hotspot_description.h"
#include "mapfiles/reader_scratch.h"

namespace quorvel {
namespace {

using testing::ReaderScratch;

// Gives a HotSpot as one line of text, such as r 10,20,110,80 [a.htm]: a letter for the kind, the
// values, and the URL in square brackets. The overload below gives one such line per HotSpot, so a
// whole map compares as a list of strings.
std::string Describe(const HotSpot& h) { return testing::DescribeShape(h); }

std::vector<std::string> Describe(const MapModel& doc) { return testing::DescribeEach(doc, testing::DescribeShape); }

// One row of the three suites of successful reads. The fields are filled by position; mapName
// comes last and has a default, so the rows for server maps, which are not picked by name, can
// leave it out.
struct ReadCase {
    const char* what;
    char type;
    std::string text;
    std::vector<std::string> spots;
    std::string defaultUrl;
    std::string mapName = "";
};

class ReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTable, ReadsTheExpectedMap) {
    const ReadCase& c = GetParam();
    ReaderScratch scratch;
    const std::string file = scratch.Write("map.txt", c.text);
    MapModel doc;
    // Leaves a Default URL and a HotSpot in the model, so that the row also proves that a read
    // replaces what was there instead of adding to it.
    doc.DefaultURL = "left over";
    doc.AppendHotSpot(HotSpotKind::Circle, {1, 1, 2, 2}, -1);
    const ReadResult result = ReadMapFile(doc, file, c.type, c.mapName);
    // A map that is not found and an unknown map type are successful reads too, with an empty
    // table. Among these tests only a word that is no number, or a file that cannot be opened,
    // ends with another status.
    ASSERT_TRUE(result.ok()) << c.what << ": " << result.message;
    EXPECT_EQ(Describe(doc), c.spots) << c.what;
    EXPECT_EQ(doc.DefaultURL, c.defaultUrl) << c.what;
    // The file and the map name are recorded even when the page has no such map or the type is
    // unknown.
    EXPECT_EQ(doc.MapFileName, file) << c.what;
    EXPECT_EQ(doc.MapName, c.mapName) << c.what;
    EXPECT_EQ(result.droppedHotSpots, 0);
    EXPECT_EQ(result.droppedValues, 0);
}

// NCSA lines are read as Apache's mod_imagemap reads them: the keyword, the URL
// as one whole field, then the points.
const ReadCase kNcsa[] = {
    {"empty file", 'n', "", {}, ""},
    {"no keywords", 'n', "nothing to see here 1,2", {}, ""},
    {"rectangle with trailing space", 'n', "rect docs/a.htm 10,20 110,80 \r\n", {"r 10,20,110,80 [docs/a.htm]"}, ""},
    {"keywords in any case; Apache knows no rectangle or polygon", 'n',
     "RECT a 1,2 3,4 \r\nRect b 5,6 7,8 \r\nrectangle c 9,10 11,12 \r\nPOLY d 1,2 3,4 5,6 \r\nPOLYGON x 1,2 3,4 5,6\r\n"
     "Circle e 1,2 3,4 \r\n",
     {"r 1,2,3,4 [a]", "r 5,6,7,8 [b]", "p 1,2,3,4,5,6 [d]", "c 1,2,3,4 [e]"}, ""},
    {"a URL is one field, whatever it holds", 'n',
     "rect page.php?id=5 1,2 3,4\r\nrect a=b,c(d)e<f\"g.htm 1,2 3,4\r\nrect javascript:void(0) 1,2 3,4\r\n"
     "rect 'x'(y)=\"z\" 1,2 3,4",
     {"r 1,2,3,4 [page.php?id=5]", "r 1,2,3,4 [a=b,c(d)e<f\"g.htm]", "r 1,2,3,4 [javascript:void(0)]",
      "r 1,2,3,4 ['x'(y)=\"z\"]"},
     ""},
    {"tabs and other blanks separate fields", 'n', "\vrect\ta.htm\t1,2\f3,4\r\n", {"r 1,2,3,4 [a.htm]"}, ""},
    {"a number is a URL as any other field", 'n', "rect 2001 10,20 30,40", {"r 10,20,30,40 [2001]"}, ""},
    {"a point just after the keyword: no URL", 'n', "rect  10,20 30,40 \r\npoly 1,2 3,4 5,6",
     {"r 10,20,30,40 []", "p 1,2,3,4,5,6 []"}, ""},
    {"negative values", 'n', "poly a.htm 1,2 -3,4 5,-6\r\nrect b.htm -10,20 90,80\r\ncircle c.htm 10,20 +5,-40",
     {"p 1,2,-3,4,5,-6 [a.htm]", "r -10,20,90,80 [b.htm]", "c 10,20,5,-40 [c.htm]"}, ""},
    {"points of spaces, of several commas and spaces, with blanks before the second number", 'n',
     "rect a 1 2 3 4\r\nrect b 1, 2 3 ,4\r\nrect c 1,\t2 3,\v4",
     {"r 1,2,3,4 [a]", "r 1,2,3,4 [b]", "r 1,2,3,4 [c]"}, ""},
    {"Apache's way past a point: one byte after the first number", 'n',
     "rect a 1,2,3,4\r\nrect b 1 ,2 3,4\r\nrect c 1,,2 3,4\r\npoly d 1,2 3,4,5,6 7,8",
     {"r 1,2,0,0 [a]", "r 1,2,0,0 [b]", "r 1,2,0,0 [c]", "p 1,2,3,4 [d]"},
     ""},
    {"Default URL and URLs keep their case", 'n', "default Index.HTM\r\nrect Docs/A.htm 1,2 3,4",
     {"r 1,2,3,4 [Docs/A.htm]"}, "Index.HTM"},
    {"a comment line holds nothing", 'n', "# default page\r\n  # rect a 1,2 3,4\r\n", {}, ""},
    {"one entry per line: the rest of the line is no keyword", 'n', "default a.htm rect b 1,2 3,4", {}, "a.htm"},
    {"default without URL", 'n', "rect a 1,2 3,4\r\ndefault", {"r 1,2,3,4 [a]"}, ""},
    {"later default wins", 'n', "default a.htm\r\ndefault b.htm", {}, "b.htm"},
    {"a line goes on after a backslash", 'n', "rect a.htm 10,20 \\\r\n110,80\r\n", {"r 10,20,110,80 [a.htm]"}, ""},
    {"last line without line end", 'n', "rect a.htm 10,20 110,80", {"r 10,20,110,80 [a.htm]"}, ""},
    {"values run out", 'n', "rect a.htm 10,20", {"r 10,20,0,0 [a.htm]"}, ""},
    {"no values", 'n', "rect a.htm", {"r 0,0,0,0 [a.htm]"}, ""},
    {"Apache's menu text after the values", 'n', "rect a.htm 10,20 30,40 \"Home page\"", {"r 10,20,30,40 [a.htm]"},
     ""},
    {"circle keeps its point", 'n', "circle b.htm 200,150 203,154 ", {"c 200,150,203,154 [b.htm]"}, ""},
    {"polygon without values", 'n', "poly a.htm", {"p  [a.htm]"}, ""},
    {"polygon values in pairs only", 'n', "poly a 1,2 3", {"p 1,2 [a]"}, ""},
    {"worked example", 'n',
     "rect a.htm 10,20 110,80 \r\ncircle b.htm 200,150 203,154 \r\npoly c.htm 5,5 60,5 30,40 \r\ndefault index.htm\r\n",
     {"r 10,20,110,80 [a.htm]", "c 200,150,203,154 [b.htm]", "p 5,5,60,5,30,40 [c.htm]"}, "index.htm"},
    {"map name recorded for NCSA too", 'n', "rect a 1,2 3,4", {"r 1,2,3,4 [a]"}, "", "nav"},
};
// The URL is the first field after the keyword unless that field is already a point: 2001 is a
// URL, while 10,20 is not and leaves the URL empty. Missing points stay 0 in rectangles and
// circles; a polygon just gets fewer. After the first number of a point exactly one byte is
// passed. In 1 ,2 3,4 that is the blank, so the comma is still in the way and no second point is
// found, which gives 1,2,0,0. In 1, 2 3 ,4 it is the comma, and both points are read.
INSTANTIATE_TEST_SUITE_P(Ncsa, ReadTable, ::testing::ValuesIn(kNcsa));

const ReadCase kCern[] = {
    {"circle gives the point right of the centre", 'c', "circle (200,150) 5 b.htm", {"c 200,150,205,150 [b.htm]"}, ""},
    {"one entry per line", 'c', "rect (10,20) (110,80) a.htm\r\ndefault x.htm", {"r 10,20,110,80 [a.htm]"}, "x.htm"},
    {"a URL is one field, whatever it holds", 'c',
     "rect (1,2) (3,4) page.php?id=5\r\npoly (1,2) (3,4) (5,6) javascript:void(0)\r\ncircle (1,2) 3 (a)=\"b\",c",
     {"r 1,2,3,4 [page.php?id=5]", "p 1,2,3,4,5,6 [javascript:void(0)]", "c 1,2,4,2 [(a)=\"b\",c]"}, ""},
    {"polygon points end where no point stands", 'c', "poly (1,2) (3,4) 123 c.htm", {"p 1,2,3,4 [123]"}, ""},
    {"blanks inside points", 'c', "rect ( 1 , 2 )( 3,4 ) a", {"r 1,2,3,4 [a]"}, ""},
    {"keywords in any case", 'c', "Rectangle (1,2) (3,4) a\r\nPOLYGON (1,2) (3,4) (5,6) b\r\nCIRCLE (0,0) 1 c",
     {"r 1,2,3,4 [a]", "p 1,2,3,4,5,6 [b]", "c 0,0,1,0 [c]"}, ""},
    {"Default URL keeps its case", 'c', "default Index.HTM", {}, "Index.HTM"},
    {"circle point left of the centre where the right one is beyond 16 bits", 'c', "circle (32767,-5) 1 x",
     {"c 32767,-5,32766,-5 [x]"}, ""},
    {"circle without radius", 'c', "circle (10,20)", {"c 10,20,0,0 []"}, ""},
    {"signed values", 'c', "rect (-10,+20) (30,-40) a", {"r -10,20,30,-40 [a]"}, ""},
    {"worked example", 'c',
     "rect (10,20) (110,80) a.htm\r\ncircle (200,150) 5 b.htm\r\npoly (5,5) (60,5) (30,40) c.htm\r\ndefault index.htm\r\n",
     {"r 10,20,110,80 [a.htm]", "c 200,150,205,150 [b.htm]", "p 5,5,60,5,30,40 [c.htm]"}, "index.htm"},
};
// The points come before the URL here, so the URL is the first field that is no point, such as 123
// in the polygon row, and the rest of the line is ignored. A circle's radius turns into a point on
// its edge at the height of the centre: 200,150 with radius 5 gives 205,150. With the centre at
// 32767 and radius 1 the right side would be 32768, beyond 16 bits, so the left one, 32766, is
// taken.
INSTANTIATE_TEST_SUITE_P(Cern, ReadTable, ::testing::ValuesIn(kCern));

// Values that are no whole pixels, or lie beyond 16 bits, are rounded and held
// (and counted), never wrapped.
TEST(ReadMapFile, ServerMapValuesRoundedAndHeld) {
    ReaderScratch scratch;
    MapModel doc;
    // 1.5 and 2.5 both become 2, as a half goes to the even number, and the other two are held at
    // 32767 and -32768. A held value is not counted as rounded too, hence two of each.
    ReadResult result = ReadMapFile(doc, scratch.Write("a.map", "rect a 1.5,2.5 70000,-70000\r\n"), 'n', "");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(Describe(doc), std::vector<std::string>{"r 2,2,32767,-32768 [a]"});
    EXPECT_EQ(result.roundedValues, 2);
    EXPECT_EQ(result.clampedValues, 2);
    // The huge radius counts as one clamped value, and the edge point goes left of the centre to
    // -32768, the end of the range. 1e2 is exactly 100 and counts as nothing. The model of the
    // first read is used again, and its old HotSpot must be gone.
    result = ReadMapFile(doc, scratch.Write("a.cern", "circle (10,20) 99999999999 x\r\nrect (1e2,0) (0,0) y"), 'c', "");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(Describe(doc), (std::vector<std::string>{"c 10,20,-32768,20 [x]", "r 100,0,0,0 [y]"}));
    EXPECT_EQ(result.clampedValues, 1);
    EXPECT_EQ(result.roundedValues, 0);
}

// The nav map holds the shapes of the worked examples in the NCSA and CERN rows, so the three ways
// of reading can be compared. The NCSA circle has its second point at 203,154 and this one gets
// 205,150, yet both have radius 5, because 3 right and 4 down is as far as 5 right. The second map
// checks that a read takes the areas of the chosen map alone.
const std::string kNavPage =
    "<html><body>\r\n"
    "<img src=\"LOGO.GIF\" usemap=\"#nav\">\r\n"
    "<map name=\"nav\">\r\n"
    "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">\r\n"
    "<area shape=\"circle\" coords=\"200,150,5\" href=\"b.htm\">\r\n"
    "<area shape=\"polygon\" coords=\"5,5,60,5,30,40\" href=\"c.htm\">\r\n"
    "<area shape=\"default\" href=\"Index.HTM\">\r\n"
    "</map>\r\n"
    "<map name=\"other\"><area shape=\"rect\" coords=\"1,1,2,2\" href=\"o.htm\"></map>\r\n"
    "</body></html>\r\n";

// Pages are read as a browser's DOM holds them: the first map that
// usemap="#name" picks, its areas at any depth, attributes in any order,
// quoting and case, coordinates by HTML's rules for a list of numbers.
const ReadCase kHtml[] = {
    {"worked example, default area read in its own case", 'h', kNavPage,
     {"r 10,20,110,80 [a.htm]", "c 200,150,205,150 [b.htm]", "p 5,5,60,5,30,40 [c.htm]"}, "Index.HTM", "nav"},
    {"the second map of the page", 'h', kNavPage, {"r 1,1,2,2 [o.htm]"}, "", "other"},
    {"map names match case-sensitively", 'h', kNavPage, {}, "", "OTHER"},
    {"default area without href", 'h', "<map name=\"m\"><area shape=\"default\" nohref></map>", {}, "", "m"},
    {"the first default area gives the Default URL", 'h',
     "<map name=\"m\"><area shape=\"default\" href=\"first\"><area shape=default href=second></map>", {}, "first",
     "m"},
    {"href before coords", 'h', "<map name=\"m\"><area shape=\"rect\" href=\"a.htm\" coords=\"1,2,3,4\"></map>",
     {"r 1,2,3,4 [a.htm]"}, "", "m"},
    {"href before shape", 'h', "<map name=\"m\"><area href=\"a.htm\" shape=\"rect\" coords=\"1,2,3,4\"></map>",
     {"r 1,2,3,4 [a.htm]"}, "", "m"},
    {"unquoted href", 'h', "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=a.htm></map>",
     {"r 1,2,3,4 [a.htm]"}, "", "m"},
    {"nohref does not take away an href", 'h',
     "<map name=\"m\"><area shape=\"rect\" href=\"a.htm\" coords=\"1,2,3,4\" nohref ></map>", {"r 1,2,3,4 [a.htm]"},
     "", "m"},
    {"URL kept whole, spaces and case included", 'h',
     "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"My Page.HTM\"></map>",
     {"r 1,2,3,4 [My Page.HTM]"}, "", "m"},
    {"character references decoded in the URL", 'h',
     "<map name=\"m\"><area coords=\"1,2,3,4\" href=\"p.php?id=3&amp;x=4&copy=2\"></map>",
     {"r 1,2,3,4 [p.php?id=3&x=4&copy=2]"}, "", "m"},
    {"keywords in any case", 'h', "<MAP NAME = \"M\"><AREA SHAPE=\"RECTANGLE\" COORDS=\"1,2,3,4\" HREF=\"A\">"
                                  "<Area Shape=\"Poly\" Coords=\"1,2,3,4,5,6\" Href=\"B\"></MAP>",
     {"r 1,2,3,4 [A]", "p 1,2,3,4,5,6 [B]"}, "", "M"},
    {"nav is not navbar, navbar first", 'h',
     "<map name=\"navbar\"><area shape=\"rect\" coords=\"9,9,9,9\" href=\"bar\"></map>"
     "<map name=\"nav\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"nav\"></map>",
     {"r 1,2,3,4 [nav]"}, "", "nav"},
    {"the first of two maps of one name", 'h',
     "<map name=\"nav\"><area coords=\"1,2,3,4\" href=\"one\"></map><map name=\"nav\"><area href=\"two\"></map>",
     {"r 1,2,3,4 [one]"}, "", "nav"},
    {"a map's id answers too", 'h', "<map id=\"m\"><area shape=\"circ\" coords=\"5,6,1\" href=\"c\"></map>",
     {"c 5,6,6,6 [c]"}, "", "m"},
    {"name with a space", 'h', "<map name=\"my map\"><area shape=\"rect\" coords=\"1,2,3,4\"></map>",
     {"r 1,2,3,4 []"}, "", "my map"},
    {"</area> is ignored", 'h',
     "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\"></area><area shape=\"rect\" coords=\"5,6,7,8\"></map>",
     {"r 1,2,3,4 []", "r 5,6,7,8 []"}, "", "m"},
    {"map not found", 'h', kNavPage, {}, "", "missing"},
    {"start tag without end tag", 'h', "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"a\">",
     {"r 1,2,3,4 [a]"}, "", "m"},
    {"areas outside the map are not read", 'h',
     "<area shape=\"rect\" coords=\"9,9,9,9\"><map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\"></map>",
     {"r 1,2,3,4 []"}, "", "m"},
    {"coordinates: spaces, semicolons, runs of separators, units, exponents", 'h',
     "<map name=\"m\"><area shape=\"poly\" coords=\" 1 ;2,, 3px\t4e0 5 ,6 x 1e2 \" href=\"p\"></map>",
     {"p 1,2,3,4,5,6,0,100 [p]"}, "", "m"},
    {"decimals rounded to the nearest pixel, a half to the even one", 'h',
     "<map name=\"m\"><area coords=\"1.5,2.5,3.4,-4.6\"></map>", {"r 2,2,3,-5 []"}, "", "m"},
    {"a value that is no number counts as 0", 'h',
     "<map name=\"m\"><area shape=\"rect\" href=\"a\" coords=\"1,2,x,4\"></map>", {"r 1,2,0,4 [a]"}, "", "m"},
    {"a rectangle of fewer than four values is its first point, which browsers never hit", 'h',
     "<map name=\"m\"><area coords=\"7,8,9\"><area coords=\"10,20\"><area coords=\"5\"><area>"
     "<area shape=\"circle\"></map>",
     {"r 7,8,7,8 []", "r 10,20,10,20 []", "r 5,0,5,0 []", "r 0,0,0,0 []", "c 0,0,0,0 []"}, "", "m"},
    {"a circle of radius 0 or less has radius 0; one below half a pixel keeps one", 'h',
     "<map name=\"m\"><area shape=\"circle\" coords=\"50,50,-20\"><area shape=\"circle\" coords=\"50,50,0\">"
     "<area shape=\"circle\" coords=\"50,50,0.4\"></map>",
     {"c 50,50,50,50 []", "c 50,50,50,50 []", "c 50,50,51,50 []"}, "", "m"},
    {"what cannot start a number is passed over", 'h',
     "<map name=\"m\"><area coords=\"a10,b10,c20,d20\"><area shape=\"circle\" coords=\"+-10,+50,x-.3e1\">"
     "<area coords=\"-a5,1.e1,\x0b""7,--2\"></map>",
     {"r 10,10,20,20 []", "c -10,50,-10,50 []", "r 0,10,7,0 []"}, "", "m"},
    {"a polygon's odd last value is dropped, as browsers drop it", 'h',
     "<map name=\"m\"><area shape=\"poly\" coords=\"10,10,50,10,50,50,10\"><area shape=\"poly\" coords=\"1,2,3\">"
     "</map>",
     {"p 10,10,50,10,50,50 []", "p 1,2 []"}, "", "m"},
    {"a radius beyond 16 bits keeps the circle as large as it can be", 'h',
     "<map name=\"m\"><area shape=\"circle\" coords=\"1,2,99999999999\"><area shape=\"circle\" coords=\"32000,5,1000\">"
     "<area shape=\"circle\" coords=\"32767,32767,65535\"><area shape=\"circle\" coords=\"0,-32768,40000\"></map>",
     {"c 1,2,1,-32768 []", "c 32000,5,31000,5 []", "c 32767,32767,-32768,32767 []", "c 0,-32768,0,7232 []"}, "", "m"},
    {"a circle without radius is a point", 'h', "<map name=\"m\"><area shape=\"circle\" coords=\"7,8\"></map>",
     {"c 7,8,7,8 []"}, "", "m"},
    {"values beyond 16 bits held at the nearer end", 'h',
     "<map name=\"m\"><area coords=\"70000,-70000,1,1\"></map>", {"r 32767,-32768,1,1 []"}, "", "m"},
    {"an unknown or missing shape is a rectangle", 'h',
     "<map name=\"m\"><area shape=\"oval\" coords=\"1,2,3,4\" href=\"x\"><area coords=\"5,6,7,8\"></map>",
     {"r 1,2,3,4 [x]", "r 5,6,7,8 []"}, "", "m"},
    {"default area between areas changes no HotSpot", 'h',
     "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"a\"><area shape=\"default\" href=\"D.htm\">"
     "<area shape=\"circle\" coords=\"5,6,1\" href=\"c\"></map>",
     {"r 1,2,3,4 [a]", "c 5,6,6,6 [c]"}, "D.htm", "m"},
    {"unknown map type reads nothing", 'x', "rect a 1,2 3,4", {}, "", "m"},
};
// A circle's edge point goes right of the centre if it fits there. 32000,5 with radius 1000 goes
// left to 31000,5; 0,-32768 with radius 40000 fits on neither side and goes down to 0,7232. When
// no direction has room, as for 1,2 with 99999999999, the farthest end is taken, here 1,-32768. A
// radius of 0.4 would round to nothing and is kept at 1, while 0 and -20 give 0. A rectangle of
// fewer than four values repeats its first point, 7,8,9 giving 7,8,7,8, where the NCSA rows fill
// up with 0.
INSTANTIATE_TEST_SUITE_P(Html, ReadTable, ::testing::ValuesIn(kHtml));

// The file is read in blocks; a word, a map's start tag and its end tag that
// stand across the edge of a block read as anywhere else.
TEST(ReadMapFile, WordsAndTagsAcrossTheBlockEdge) {
    ReaderScratch scratch;
    // The blanks end 3 bytes before the edge, so rec closes the first block and t opens the
    // second.
    const std::string filler(kScanBlockBytes - 3, ' ');
    MapModel doc;
    ASSERT_TRUE(ReadMapFile(doc, scratch.Write("edge.map", filler + "rect a.htm 10,20 110,80"), 'n', "").ok());
    EXPECT_EQ(Describe(doc), std::vector<std::string>{"r 10,20,110,80 [a.htm]"});

    // The first block ends right after the word map of the start tag. The href is two blocks long,
    // so its value has to be put together from more than one block. The last area stands after the
    // end tag and must not be read.
    const std::string page = std::string(kScanBlockBytes - 4, 'x') + "<map name=\"m\">" +
                             "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"" + std::string(2 * kScanBlockBytes, 'u') +
                             "\">" + std::string(kScanBlockBytes, ' ') + "<area shape=\"circle\" coords=\"5,6,7\">" +
                             std::string(kScanBlockBytes - 20, ' ') + "</map> <area shape=\"rect\" coords=\"9,9,9,9\">";
    ASSERT_TRUE(ReadMapFile(doc, scratch.Write("edge.htm", page), 'h', "m").ok());
    EXPECT_EQ(Describe(doc),
              (std::vector<std::string>{"r 1,2,3,4 [" + std::string(2 * kScanBlockBytes, 'u') + "]", "c 5,6,12,6 []"}));
}

// ---------------------------------------------------------------------------
// Conversion errors

struct ErrorCase {
    // A row whose read stops at a word that is no number. The spots include the unfinished entry,
    // and defaultUrl holds what a default line above the bad one had set.
    const char* what;
    char type;
    std::string text;
    std::string message;
    std::vector<std::string> spots;  // what stays in the table
    std::string defaultUrl;
};

class ConversionErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ConversionErrors, EndTheReadAndKeepWhatWasRead) {
    const ErrorCase& c = GetParam();
    ReaderScratch scratch;
    const std::string file = scratch.Write("bad.map", c.text);
    MapModel doc;
    const ReadResult result = ReadMapFile(doc, file, c.type, "m");
    EXPECT_EQ(result.status, ReadResult::Status::ConversionError) << c.what;
    EXPECT_EQ(result.message, c.message) << c.what;
    EXPECT_EQ(Describe(doc), c.spots) << c.what;
    EXPECT_EQ(doc.DefaultURL, c.defaultUrl) << c.what;
    // A read that fails on a value has already taken over the file: the model names it and the
    // map. A file that cannot be opened leaves the model alone instead.
    EXPECT_EQ(doc.MapFileName, file);
    EXPECT_EQ(doc.MapName, "m");
}

// Where a value should stand and a word is no number at all (where Apache
// reads no point either), the read ends with the conversion error.
const ErrorCase kErrors[] = {
    {"NCSA second value not a number", 'n', "default d\r\nrect a 1,2 3,4\r\nrect b.htm 1,x 3,4\r\nrect c 5,6 7,8",
     "'x' is not a valid integer value", {"r 1,2,3,4 [a]", "r 0,0,0,0 [b.htm]"}, "d"},
    {"NCSA second point not a number", 'n', "circle a 1,2 3,y", "'y' is not a valid integer value",
     {"c 1,2,0,0 [a]"}, ""},
    {"NCSA word in place of the values", 'n', "rect a.htm my 1,2 3,4", "'my' is not a valid integer value",
     {"r 0,0,0,0 [a.htm]"}, ""},
    {"CERN rectangle value", 'c', "rect (1,2) (a,4) x", "'a' is not a valid integer value", {"r 1,2,0,0 []"}, ""},
    {"CERN circle radius", 'c', "circle (1,2) r5 x", "'r5' is not a valid integer value", {"c 1,2,0,0 []"}, ""},
    {"NCSA blank inside a URL", 'n', "rect my page.htm 1,2 3,4", "'page.htm' is not a valid integer value",
     {"r 0,0,0,0 [my]"}, ""},
};
INSTANTIATE_TEST_SUITE_P(Reader, ConversionErrors, ::testing::ValuesIn(kErrors));

// ---------------------------------------------------------------------------
// Files that cannot be read

MapModel DocumentWithAMap() {
    // Fills the table, the Default URL, the file name and the map name, so that ExpectUnchanged
    // notices when a failed read touches one of them. The two functions belong together: a value
    // changed here needs the same change there.
    MapModel doc;
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1);
    doc.SetURL(0, "kept.htm");
    doc.DefaultURL = "default.htm";
    doc.MapFileName = "/old/file.map";
    doc.MapName = "old";
    return doc;
}

void ExpectUnchanged(const MapModel& doc) {
    EXPECT_EQ(Describe(doc), std::vector<std::string>{"r 1,2,3,4 [kept.htm]"});
    EXPECT_EQ(doc.DefaultURL, "default.htm");
    EXPECT_EQ(doc.MapFileName, "/old/file.map");
    EXPECT_EQ(doc.MapName, "old");
}

TEST(ReadMapFile, MissingFileChangesNothingAndNamesTheFile) {
    ReaderScratch scratch;
    const std::string missing = (scratch.Folder() / "missing.map").string();
    // The unknown type x is in the list because a missing file has to be reported even for a type
    // that would read nothing.
    for (const char type : {'n', 'c', 'h', 'x'}) {
        MapModel doc = DocumentWithAMap();
        const ReadResult result = ReadMapFile(doc, missing, type, "nav");
        EXPECT_EQ(result.status, ReadResult::Status::CannotOpen);
        EXPECT_EQ(result.message, missing + ": No such file or directory");
        ExpectUnchanged(doc);
    }
}

TEST(ReadMapFile, FolderCannotBeRead) {
    ReaderScratch scratch;
    MapModel doc = DocumentWithAMap();
    // Opening a folder for reading works on POSIX systems, so it takes a check of its own to
    // refuse one, with its own message instead of the system's.
    const ReadResult result = ReadMapFile(doc, scratch.Folder().string(), 'n', "");
    EXPECT_EQ(result.status, ReadResult::Status::CannotOpen);
    EXPECT_EQ(result.message, scratch.Folder().string() + ": not a regular file (a folder)");
    ExpectUnchanged(doc);
}

// The page was listed, then removed before the map was read.
TEST(ReadMapFile, FileThatVanishedAfterTheListing) {
    ReaderScratch scratch;
    const std::string page = scratch.Write("page.htm", kNavPage);
    ASSERT_EQ(DetectMapType(page), MapType::HTML);
    ASSERT_EQ(ListHtmlMaps(page), (std::vector<std::string>{"nav", "other"}));
    // The type and the names were right a moment ago, yet the read below has to notice that the
    // path is gone, name it in the message and leave the model as it was.
    ASSERT_EQ(::unlink(page.c_str()), 0);
    MapModel doc = DocumentWithAMap();
    const ReadResult result = ReadMapFile(doc, page, 'h', "nav");
    EXPECT_EQ(result.status, ReadResult::Status::CannotOpen);
    EXPECT_NE(result.message.find(page), std::string::npos) << result.message;
    ExpectUnchanged(doc);
}

// The file is opened for reading only. The check runs without write rights to
// the file (as root, in a child that becomes nobody).
TEST(ReadMapFile, ReadOnlyFileIsRead) {
    ReaderScratch scratch;
    const std::string page = testing::WriteReadOnlyFile(scratch, "ro.htm", kNavPage);
    const int status = testing::RunWithoutWriteRights([&] {
        const int fd = ::open(page.c_str(), O_RDWR);
        if (fd >= 0 || errno != EACCES) return false;  // the check would prove nothing
        MapModel doc;
        const ReadResult result = ReadMapFile(doc, page, 'h', "nav");
        // Three HotSpots, not four, since the default area of nav goes into the Default URL and
        // not into the table.
        return result.ok() && doc.HotSpots.size() == 3 && doc.DefaultURL == "Index.HTM";
    });
    EXPECT_EQ(status, 0);
}

// ---------------------------------------------------------------------------
// Limits of the model and of texts

TEST(ReadMapFile, HotSpotsBeyondTheTableAreDroppedAndTheRestIsRead) {
    std::string text;
    // Each URL carries its number, so the last one in the table tells which were kept: the first
    // kMaxHotSpots, with the 3 at the end dropped and counted.
    for (int i = 0; i < kMaxHotSpots + 3; ++i) text += "rect u" + std::to_string(i) + " 1,2 3,4 \r\n";
    text += "default Last.htm\r\n";
    ReaderScratch scratch;
    MapModel doc;
    const ReadResult result = ReadMapFile(doc, scratch.Write("many.map", text), 'n', "");
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(static_cast<int>(doc.HotSpots.size()), kMaxHotSpots);
    EXPECT_EQ(doc.HotSpots.back().URL, "u" + std::to_string(kMaxHotSpots - 1));
    EXPECT_EQ(result.droppedHotSpots, 3);
    EXPECT_EQ(result.droppedValues, 0);
    // The default line stands after the dropped entries, so a full table must not end the read.
    EXPECT_EQ(doc.DefaultURL, "Last.htm");
}

TEST(ReadMapFile, DroppedHotSpotStillRaisesItsConversionError) {
    std::string text;
    for (int i = 0; i < kMaxHotSpots; ++i) text += "rect a 1,2 3,4\n";
    // This line comes when the table is already full. Its values are still read, so the bad word
    // is reported although the HotSpot has no place, and the HotSpot counts as dropped all the
    // same.
    text += "rect b 1,2 3,oops\n";
    ReaderScratch scratch;
    MapModel doc;
    const ReadResult result = ReadMapFile(doc, scratch.Write("many.map", text), 'n', "");
    EXPECT_EQ(result.status, ReadResult::Status::ConversionError);
    EXPECT_EQ(result.message, "'oops' is not a valid integer value");
    EXPECT_EQ(static_cast<int>(doc.HotSpots.size()), kMaxHotSpots);
    EXPECT_EQ(result.droppedHotSpots, 1);
}

TEST(ReadMapFile, PolygonValuesBeyondTheLimitAreDropped) {
    ReaderScratch scratch;
    MapModel doc;
    std::string points;
    // Writes one point per round and 6 values more than fit, which is 3 points. The remainder by
    // 1000 keeps the numbers within 16 bits and makes a value predictable from its index.
    for (int i = 0; i < kMaxPolygonValues + 6; i += 2) {
        points += "(" + std::to_string(i % 1000) + "," + std::to_string((i + 1) % 1000) + ") ";
    }
    const std::string text = "poly " + points + "big\r\nrect (1,2) (3,4) next";
    // Read by the CERN rules, where the URL follows the points: big is found only if the points
    // beyond the limit are still passed over instead of being left in the line.
    const ReadResult result = ReadMapFile(doc, scratch.Write("poly.map", text), 'c', "");
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(doc.HotSpots.size(), 2u);
    const HotSpot& poly = doc.HotSpots[0];
    // LastCoord is an index, so a full polygon ends at kMaxPolygonValues - 1, and the value there
    // is that index modulo 1000.
    EXPECT_EQ(poly.LastCoord, kMaxPolygonValues - 1);
    EXPECT_EQ(poly.Value(static_cast<std::size_t>(kMaxPolygonValues - 1)), (kMaxPolygonValues - 1) % 1000);
    EXPECT_EQ(poly.URL, "big");
    EXPECT_EQ(result.droppedValues, 6);
    EXPECT_EQ(Describe(doc.HotSpots[1]), "r 1,2,3,4 [next]");
}

// Texts keep their whole length up to 64 KiB; beyond, as many whole
// characters as fit.
// Server map files keep a URL's first 64 KiB; a page's texts are kept whole
// (a data: URL, a script), so that a save writes back what the page had.
TEST(ReadMapFile, UrlsKeepTheirFirst64KiBAndPageTextsAreWhole) {
    const std::string half(kMaxTextBytes / 2, 'a');
    std::string wide;  // two-byte characters, the last one across the limit
    for (std::size_t i = 0; i < kMaxTextBytes / 4 + 1; ++i) wide += "\xc3\xa9";
    ReaderScratch scratch;
    MapModel doc;
    const std::string text = "rect " + half + half + " 1,2 3,4\n"
                             "rect " + half + "b" + wide + " 1,2 3,4\n"
                             "default " + std::string(kMaxTextBytes + 1, 'D') + "\n";
    const ReadResult result = ReadMapFile(doc, scratch.Write("long.map", text), 'n', "");
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(doc.HotSpots.size(), 2u);
    EXPECT_EQ(doc.URL(0), half + half);
    // The limit is 65536 bytes. half and b take 32769 of them and leave 32767, an odd number:
    // 16383 whole characters of two bytes fill 32766, and the next would be split. So the URL ends
    // at 65535 bytes, one below the limit, instead of in the middle of a character.
    EXPECT_EQ(doc.URL(1), half + "b" + wide.substr(0, kMaxTextBytes / 2 - 2));
    EXPECT_EQ(doc.DefaultURL, std::string(kMaxTextBytes, 'D'));

    // Five bytes above the limit, used as the URL, a script attribute and the Default URL of a
    // page, none of which may be cut.
    const std::string longText(kMaxTextBytes + 5, 'h');
    const std::string page = "<map name=\"m\"><area href=\"" + longText + "\" alt=\"" + std::string(300, 'A') +
                             "\ntwo lines\" onclick=\"" + longText + "\"><area shape=\"default\" href=\"" + longText +
                             "\"></map>";
    ASSERT_TRUE(ReadMapFile(doc, scratch.Write("long.htm", page), 'h', "m").ok());
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(doc.URL(0), longText);
    EXPECT_EQ(doc.HotSpots[0].Alt, std::string(300, 'A') + "\ntwo lines");
    // href and alt have fields of their own in the HotSpot, so onclick alone is left among the
    // attributes.
    EXPECT_EQ(doc.HotSpots[0].Attributes, (std::vector<AreaAttribute>{{"onclick", longText}}));
    EXPECT_EQ(doc.DefaultURL, longText);
}

}  // namespace
}  // namespace quorvel
