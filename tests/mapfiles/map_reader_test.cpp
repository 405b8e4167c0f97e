// Reading maps: the three sets of reading rules on small texts, the worked
// example, conversion errors, limits and files that cannot be read.
#include "mapfiles/map_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <vector>

#include "mapfiles/file_bytes.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/reader_scratch.h"

namespace quorvel {
namespace {

using testing::ReaderScratch;

// One HotSpot as "kind values [URL]": the values in use (0 to LastCoord for a
// polygon, 0 to 3 otherwise) joined by commas.
std::string Describe(const HotSpot& h) {
    std::string out(1, static_cast<char>(h.Kind));
    const int used = h.Kind == HotSpotKind::Polygon ? h.LastCoord + 1 : 4;
    out += ' ';
    for (int i = 0; i < used; ++i) out += (i ? "," : "") + std::to_string(h.Value(static_cast<std::size_t>(i)));
    return out + " [" + h.URL + "]";
}

std::vector<std::string> Describe(const MapDocument& doc) {
    std::vector<std::string> out;
    for (const HotSpot& h : doc.HotSpots) out.push_back(Describe(h));
    return out;
}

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
    MapDocument doc;
    doc.DefaultURL = "left over";
    doc.AppendHotSpot(HotSpotKind::Circle, {1, 1, 2, 2}, -1);
    const ReadResult result = ReadMapFile(doc, file, c.type, c.mapName);
    ASSERT_TRUE(result.ok()) << c.what << ": " << result.message;
    EXPECT_EQ(Describe(doc), c.spots) << c.what;
    EXPECT_EQ(doc.DefaultURL, c.defaultUrl) << c.what;
    EXPECT_EQ(doc.MapFileName, file) << c.what;
    EXPECT_EQ(doc.MapName, c.mapName) << c.what;
    EXPECT_EQ(result.droppedHotSpots, 0);
    EXPECT_EQ(result.droppedValues, 0);
}

const ReadCase kNcsa[] = {
    {"empty file", 'n', "", {}, ""},
    {"no keywords", 'n', "nothing to see here 1,2", {}, ""},
    {"rectangle with trailing space", 'n', "rect docs/a.htm 10,20 110,80 \r\n", {"r 10,20,110,80 [docs/a.htm]"}, ""},
    {"keywords in any case", 'n',
     "RECT a 1,2 3,4 \r\nRect b 5,6 7,8 \r\nrectangle c 9,10 11,12 \r\nPOLYGON d 1,2 3,4 5,6 \r\nCircle e 1,2 3,4 \r\n",
     {"r 1,2,3,4 [a]", "r 5,6,7,8 [b]", "r 9,10,11,12 [c]", "p 1,2,3,4,5,6 [d]", "c 1,2,3,4 [e]"}, ""},
    {"URL words joined without separators", 'n', "rect my page.htm 1,2 3,4", {"r 1,2,3,4 [mypage.htm]"}, ""},
    {"separator characters of a URL are lost", 'n', "rect a=b,c(d)e<f\"g.htm 1,2 3,4",
     {"r 1,2,3,4 [abcdefg.htm]"}, ""},
    {"number word as URL starts the values", 'n', "rect 2001 10,20 30,40", {"r 2001,10,20,30 []"}, ""},
    {"negative value ends a polygon", 'n', "poly a.htm 1,2 -3,4 5,6", {"p 1,2 [a.htm]"}, ""},
    {"negative value in a rectangle", 'n', "rect a.htm 10,20 -5,40", {"r 10,20,-5,40 [a.htm]"}, ""},
    {"signed value in a circle", 'n', "circle a.htm 10,20 +5,-40", {"c 10,20,5,-40 [a.htm]"}, ""},
    {"default lower-cased, URLs keep case", 'n', "default Index.HTM\r\nrect Docs/A.htm 1,2 3,4",
     {"r 1,2,3,4 [Docs/A.htm]"}, "index.htm"},
    {"keyword inside a comment", 'n', "# default page\r\n", {}, "page"},
    {"default consumes a keyword after it", 'n', "default rect a 1,2 3,4", {}, "rect"},
    {"default as the last word", 'n', "rect a 1,2 3,4 default", {"r 1,2,3,4 [a]"}, ""},
    {"later default wins", 'n', "default a.htm default b.htm", {}, "b.htm"},
    {"tab makes one word", 'n', "rect\ta.htm 1,2 3,4", {}, ""},
    {"last word without line end", 'n', "rect a.htm 10,20 110,80", {"r 10,20,110,80 [a.htm]"}, ""},
    {"words run out inside the values", 'n', "rect a.htm 10,20", {"r 10,20,0,0 [a.htm]"}, ""},
    {"URL runs to the end", 'n', "rect a.htm", {"r 0,0,0,0 [a.htm]"}, ""},
    {"values beyond 16 bits keep their low 16 bits", 'n', "rect a 70000,-70000 32768,65535",
     {"r 4464,-4464,-32768,-1 [a]"}, ""},
    {"circle keeps its point", 'n', "circle b.htm 200,150 203,154 ", {"c 200,150,203,154 [b.htm]"}, ""},
    {"polygon URL takes keywords that follow", 'n', "poly a.htm rect b 1,2 3,4", {"p 1,2,3,4 [a.htmrectb]"}, ""},
    {"polygon without values", 'n', "poly a.htm", {"p  [a.htm]"}, ""},
    {"odd polygon value count", 'n', "poly a 1,2 3", {"p 1,2,3 [a]"}, ""},
    {"worked example", 'n',
     "rect a.htm 10,20 110,80 \r\ncircle b.htm 200,150 203,154 \r\npoly c.htm 5,5 60,5 30,40 \r\ndefault index.htm\r\n",
     {"r 10,20,110,80 [a.htm]", "c 200,150,203,154 [b.htm]", "p 5,5,60,5,30,40 [c.htm]"}, "index.htm"},
    {"map name recorded for NCSA too", 'n', "rect a 1,2 3,4", {"r 1,2,3,4 [a]"}, "", "nav"},
};
INSTANTIATE_TEST_SUITE_P(Ncsa, ReadTable, ::testing::ValuesIn(kNcsa));

const ReadCase kCern[] = {
    {"circle gives the point right of the centre", 'c', "circle (200,150) 5 b.htm", {"c 200,150,205,150 [b.htm]"}, ""},
    {"URL ends before default", 'c', "rect (10,20) (110,80) a.htm default x.htm", {"r 10,20,110,80 [a.htm]"}, "x.htm"},
    {"polygon values end at the first word that is no number", 'c', "poly (1,2) (3,4) 123 c.htm",
     {"p 1,2,3,4,123 [c.htm]"}, ""},
    {"URL words joined, number words included", 'c', "rect (1,2) (3,4) my 2 page.htm", {"r 1,2,3,4 [my2page.htm]"}, ""},
    {"keywords in any case start the next entry", 'c', "Rectangle (1,2) (3,4) a POLYGON (1,2) (3,4) (5,6) b CIRCLE (0,0) 1 c",
     {"r 1,2,3,4 [a]", "p 1,2,3,4,5,6 [b]", "c 0,0,1,0 [c]"}, ""},
    {"default lower-cased", 'c', "default Index.HTM", {}, "index.htm"},
    {"circle point wraps at 16 bits", 'c', "circle (32767,-5) 1 x", {"c 32767,-5,-32768,-5 [x]"}, ""},
    {"circle radius beyond 16 bits", 'c', "circle (10,20) 70000 x", {"c 10,20,4474,20 [x]"}, ""},
    {"circle without radius", 'c', "circle (10,20)", {"c 10,20,0,0 []"}, ""},
    {"signed values", 'c', "rect (-10,+20) (30,-40) a", {"r -10,20,30,-40 [a]"}, ""},
    {"worked example", 'c',
     "rect (10,20) (110,80) a.htm\r\ncircle (200,150) 5 b.htm\r\npoly (5,5) (60,5) (30,40) c.htm\r\ndefault index.htm\r\n",
     {"r 10,20,110,80 [a.htm]", "c 200,150,205,150 [b.htm]", "p 5,5,60,5,30,40 [c.htm]"}, "index.htm"},
};
INSTANTIATE_TEST_SUITE_P(Cern, ReadTable, ::testing::ValuesIn(kCern));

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

const ReadCase kHtml[] = {
    {"worked example, default area read in its own case", 'h', kNavPage,
     {"r 10,20,110,80 [a.htm]", "c 200,150,205,150 [b.htm]", "p 5,5,60,5,30,40 [c.htm]"}, "Index.HTM", "nav"},
    {"the second map of the page", 'h', kNavPage, {"r 1,1,2,2 [o.htm]"}, "", "other"},
    {"map name in another case", 'h', kNavPage, {"r 1,1,2,2 [o.htm]"}, "", "OTHER"},
    {"default area without href", 'h', "<map name=\"m\"><area shape=\"default\" nohref></map>", {}, "", "m"},
    {"href before coords", 'h', "<map name=\"m\"><area shape=\"rect\" href=\"a.htm\" coords=\"1,2,3,4\"></map>",
     {"r 1,2,3,4 [a.htm]"}, "", "m"},
    {"href before shape is not seen", 'h', "<map name=\"m\"><area href=\"a.htm\" shape=\"rect\" coords=\"1,2,3,4\"></map>",
     {"r 1,2,3,4 []"}, "", "m"},
    {"unquoted href keeps the >", 'h', "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=a.htm></map>",
     {"r 1,2,3,4 [a.htm>]"}, "", "m"},
    {"nohref after href empties the URL", 'h',
     "<map name=\"m\"><area shape=\"rect\" href=\"a.htm\" coords=\"1,2,3,4\" nohref ></map>", {"r 1,2,3,4 []"}, "",
     "m"},
    {"nohref right after the href words is one of them", 'h',
     "<map name=\"m\"><area shape=\"rect\" href=\"a.htm\" nohref coords=\"1,2,3,4\"></map>",
     {"r 1,2,3,4 [a.htmnohref]"}, "", "m"},
    {"URL words joined and in their case", 'h',
     "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"My Page.HTM\"></map>", {"r 1,2,3,4 [MyPage.HTM]"},
     "", "m"},
    {"keywords in any case", 'h', "<MAP NAME = \"M\"><AREA SHAPE=\"RECTANGLE\" COORDS=\"1,2,3,4\" HREF=\"A\">"
                                  "<Area Shape=\"Poly\" Coords=\"1,2,3,4,5,6\" Href=\"B\"></MAP>",
     {"r 1,2,3,4 [A]", "p 1,2,3,4,5,6 [B]"}, "", "m"},
    {"nav is not navbar, navbar first", 'h',
     "<map name=\"navbar\"><area shape=\"rect\" coords=\"9,9,9,9\" href=\"bar\"></map>"
     "<map name=\"nav\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"nav\"></map>",
     {"r 1,2,3,4 [nav]"}, "", "nav"},
    {"nav is not navbar, nav first", 'h',
     "<map name=\"nav\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"nav\"></map>"
     "<map name=\"navbar\"><area shape=\"rect\" coords=\"9,9,9,9\" href=\"bar\"></map>",
     {"r 1,2,3,4 [nav]"}, "", "nav"},
    {"name with a space is never found", 'h', "<map name=\"my map\"><area shape=\"rect\" coords=\"1,2,3,4\"></map>", {},
     "", "my map"},
    {"an end tag inside the map ends it", 'h',
     "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\"></area><area shape=\"rect\" coords=\"5,6,7,8\"></map>",
     {"r 1,2,3,4 []"}, "", "m"},
    {"map not found", 'h', kNavPage, {}, "", "missing"},
    {"start tag without end tag", 'h', "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"a\">", {}, "", "m"},
    {"words before the start tag are not read", 'h',
     "<area shape=\"rect\" coords=\"9,9,9,9\"><map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\"></map>",
     {"r 1,2,3,4 []"}, "", "m"},
    {"polygon coords end at the first word that is no number", 'h',
     "<map name=\"m\"><area shape=\"poly\" coords=\"1,2,3,4,x5\" href=\"p\"></map>", {"p 1,2,3,4 [p]"}, "", "m"},
    {"shape as the last word", 'h', "<map name=\"m\"><area shape</map>", {}, "", "m"},
    {"unknown shape starts nothing", 'h', "<map name=\"m\"><area shape=\"oval\" coords=\"1,2,3,4\" href=\"x\"></map>", {},
     "", "m"},
    {"default area between areas changes no HotSpot", 'h',
     "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"a\"><area shape=\"default\" href=\"D.htm\">"
     "<area shape=\"circle\" coords=\"5,6,1\" href=\"c\"></map>",
     {"r 1,2,3,4 [a]", "c 5,6,6,6 [c]"}, "D.htm", "m"},
    {"unknown map type reads nothing", 'x', "rect a 1,2 3,4", {}, "", "m"},
};
INSTANTIATE_TEST_SUITE_P(Html, ReadTable, ::testing::ValuesIn(kHtml));

// The file is read in blocks; a word, a map's start tag and its end tag that
// stand across the edge of a block read as anywhere else.
TEST(ReadMapFile, WordsAndTagsAcrossTheBlockEdge) {
    ReaderScratch scratch;
    const std::string filler(kScanBlockBytes - 3, ' ');
    MapDocument doc;
    ASSERT_TRUE(ReadMapFile(doc, scratch.Write("edge.map", filler + "rect a.htm 10,20 110,80"), 'n', "").ok());
    EXPECT_EQ(Describe(doc), std::vector<std::string>{"r 10,20,110,80 [a.htm]"});

    const std::string page = std::string(kScanBlockBytes - 4, 'x') + "<map name=\"m\">" +
                             "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"" + std::string(2 * kScanBlockBytes, 'u') +
                             "\">" + std::string(kScanBlockBytes, ' ') + "<area shape=\"circle\" coords=\"5,6,7\"" +
                             std::string(kScanBlockBytes - 20, ' ') + "</map> <area shape=\"rect\" coords=\"9,9,9,9\">";
    ASSERT_TRUE(ReadMapFile(doc, scratch.Write("edge.htm", page), 'h', "m").ok());
    EXPECT_EQ(Describe(doc), (std::vector<std::string>{"r 1,2,3,4 [" + std::string(255, 'u') + "]", "c 5,6,12,6 []"}));
}

// ---------------------------------------------------------------------------
// Conversion errors

struct ErrorCase {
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
    MapDocument doc;
    const ReadResult result = ReadMapFile(doc, file, c.type, "m");
    EXPECT_EQ(result.status, ReadResult::Status::ConversionError) << c.what;
    EXPECT_EQ(result.message, c.message) << c.what;
    EXPECT_EQ(Describe(doc), c.spots) << c.what;
    EXPECT_EQ(doc.DefaultURL, c.defaultUrl) << c.what;
    EXPECT_EQ(doc.MapFileName, file);
    EXPECT_EQ(doc.MapName, "m");
}

const ErrorCase kErrors[] = {
    {"NCSA second value not a number", 'n', "default d rect a 1,2 3,4\r\nrect b.htm 1,x 3,4\r\nrect c 5,6 7,8",
     "'x' is not a valid integer value", {"r 1,2,3,4 [a]", "r 1,0,0,0 [b.htm]"}, "d"},
    {"NCSA signed word after the first value", 'n', "circle a 1,2 3,4.5", "'4.5' is not a valid integer value",
     {"c 1,2,3,0 [a]"}, ""},
    {"NCSA number word beyond 32 bits", 'n', "poly a 1,2,99999999999,4", "'99999999999' is not a valid integer value",
     {"p 1,2 [a]"}, ""},
    {"NCSA first rectangle value beyond 32 bits", 'n', "rect a 2147483648,1 1,1",
     "'2147483648' is not a valid integer value", {"r 0,0,0,0 [a]"}, ""},
    {"CERN rectangle value", 'c', "rect (1,2) (a,4) x", "'a' is not a valid integer value", {"r 1,2,0,0 []"}, ""},
    {"CERN circle radius", 'c', "circle (1,2) r5 x", "'r5' is not a valid integer value", {"c 1,2,0,0 []"}, ""},
    {"CERN value beyond 32 bits", 'c', "poly (1,2) (4294967296,1)", "'4294967296' is not a valid integer value",
     {"p 1,2 []"}, ""},
    {"HTML rectangle value", 'h', "<map name=\"m\"><area shape=\"rect\" href=\"a\" coords=\"1,2,x,4\"></map>",
     "'x' is not a valid integer value", {"r 1,2,0,0 [a]"}, ""},
    {"HTML circle value beyond 32 bits", 'h', "<map name=\"m\"><area shape=\"circle\" coords=\"1,-2147483649,3\"></map>",
     "'-2147483649' is not a valid integer value", {"c 1,0,0,0 []"}, ""},
    {"HTML circle radius taken from the >", 'h', "<map name=\"m\"><area shape=\"circle\" coords=\"7,8\"></map>",
     "'>' is not a valid integer value", {"c 7,8,0,0 []"}, ""},
};
INSTANTIATE_TEST_SUITE_P(Reader, ConversionErrors, ::testing::ValuesIn(kErrors));

TEST(ReadMapFile, SmallestValueStillConverts) {
    ReaderScratch scratch;
    MapDocument doc;
    const ReadResult result = ReadMapFile(doc, scratch.Write("m.map", "rect a 1,-2147483648 2147483647,1"), 'n', "");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(Describe(doc), std::vector<std::string>{"r 1,0,-1,1 [a]"});
}

// ---------------------------------------------------------------------------
// Files that cannot be read

MapDocument DocumentWithAMap() {
    MapDocument doc;
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1);
    doc.SetURL(0, "kept.htm");
    doc.DefaultURL = "default.htm";
    doc.MapFileName = "/old/file.map";
    doc.MapName = "old";
    return doc;
}

void ExpectUnchanged(const MapDocument& doc) {
    EXPECT_EQ(Describe(doc), std::vector<std::string>{"r 1,2,3,4 [kept.htm]"});
    EXPECT_EQ(doc.DefaultURL, "default.htm");
    EXPECT_EQ(doc.MapFileName, "/old/file.map");
    EXPECT_EQ(doc.MapName, "old");
}

TEST(ReadMapFile, MissingFileChangesNothingAndNamesTheFile) {
    ReaderScratch scratch;
    const std::string missing = (scratch.Folder() / "missing.map").string();
    for (const char type : {'n', 'c', 'h', 'x'}) {
        MapDocument doc = DocumentWithAMap();
        const ReadResult result = ReadMapFile(doc, missing, type, "nav");
        EXPECT_EQ(result.status, ReadResult::Status::CannotOpen);
        EXPECT_EQ(result.message, missing + ": No such file or directory");
        ExpectUnchanged(doc);
    }
}

TEST(ReadMapFile, FolderCannotBeRead) {
    ReaderScratch scratch;
    MapDocument doc = DocumentWithAMap();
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
    ASSERT_EQ(::unlink(page.c_str()), 0);
    MapDocument doc = DocumentWithAMap();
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
        MapDocument doc;
        const ReadResult result = ReadMapFile(doc, page, 'h', "nav");
        return result.ok() && doc.HotSpots.size() == 3 && doc.DefaultURL == "Index.HTM";
    });
    EXPECT_EQ(status, 0);
}

// ---------------------------------------------------------------------------
// Limits of the model and of texts

TEST(ReadMapFile, HotSpotsBeyondTheTableAreDroppedAndTheRestIsRead) {
    std::string text;
    for (int i = 0; i < kMaxHotSpots + 3; ++i) text += "rect u" + std::to_string(i) + " 1,2 3,4 \r\n";
    text += "default Last.htm\r\n";
    ReaderScratch scratch;
    MapDocument doc;
    const ReadResult result = ReadMapFile(doc, scratch.Write("many.map", text), 'n', "");
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(static_cast<int>(doc.HotSpots.size()), kMaxHotSpots);
    EXPECT_EQ(doc.HotSpots.back().URL, "u" + std::to_string(kMaxHotSpots - 1));
    EXPECT_EQ(result.droppedHotSpots, 3);
    EXPECT_EQ(result.droppedValues, 0);
    EXPECT_EQ(doc.DefaultURL, "last.htm");
}

TEST(ReadMapFile, DroppedHotSpotStillRaisesItsConversionError) {
    std::string text;
    for (int i = 0; i < kMaxHotSpots; ++i) text += "rect a 1,2 3,4\n";
    text += "rect b 1,2 3,oops\n";
    ReaderScratch scratch;
    MapDocument doc;
    const ReadResult result = ReadMapFile(doc, scratch.Write("many.map", text), 'n', "");
    EXPECT_EQ(result.status, ReadResult::Status::ConversionError);
    EXPECT_EQ(result.message, "'oops' is not a valid integer value");
    EXPECT_EQ(static_cast<int>(doc.HotSpots.size()), kMaxHotSpots);
    EXPECT_EQ(result.droppedHotSpots, 1);
}

TEST(ReadMapFile, PolygonValuesBeyondTheLimitAreDropped) {
    std::string values;
    for (int i = 0; i < kMaxPolygonValues + 5; ++i) values += std::to_string(i % 1000) + " ";
    ReaderScratch scratch;
    MapDocument doc;
    const std::string text = "poly (" + values + ") big rect (1,2) (3,4) next";
    const ReadResult result = ReadMapFile(doc, scratch.Write("poly.map", text), 'c', "");
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(doc.HotSpots.size(), 2u);
    const HotSpot& poly = doc.HotSpots[0];
    EXPECT_EQ(poly.LastCoord, kMaxPolygonValues - 1);
    EXPECT_EQ(poly.Value(static_cast<std::size_t>(kMaxPolygonValues - 1)), (kMaxPolygonValues - 1) % 1000);
    EXPECT_EQ(poly.URL, "big");
    EXPECT_EQ(result.droppedValues, 5);
    EXPECT_EQ(Describe(doc.HotSpots[1]), "r 1,2,3,4 [next]");
}

TEST(ReadMapFile, UrlsKeepTheirFirst255Characters) {
    const std::string w200(200, 'a');
    std::string e150;  // 150 two-byte characters
    for (int i = 0; i < 150; ++i) e150 += "\xc3\xa9";
    ReaderScratch scratch;
    MapDocument doc;
    const std::string text = "rect " + w200 + " " + w200 + " 1,2 3,4\n"
                             "rect " + w200 + " " + e150 + " 1,2 3,4\n"
                             "default " + std::string(300, 'D') + "\n";
    const ReadResult result = ReadMapFile(doc, scratch.Write("long.map", text), 'n', "");
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(doc.HotSpots.size(), 2u);
    EXPECT_EQ(doc.URL(0), std::string(255, 'a'));
    EXPECT_EQ(doc.URL(1), w200 + e150.substr(0, 2 * 55));
    EXPECT_EQ(doc.DefaultURL, std::string(255, 'd'));
}

}  // namespace
}  // namespace quorvel
