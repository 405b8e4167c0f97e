// Real pages of every style, each read as a browser reads it and saved back:
// the list of maps, the areas with their decoded URLs and attributes; a save
// of the unchanged map leaves the page byte for byte; a save after one area
// was edited changes that area's tag and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapfiles/map_detection.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/hotspot_description.h"
#include "mapfiles/reader_scratch.h"
#include "support/byte_files.h"

namespace quorvel {
namespace {

using testing::ReaderScratch;

// "kind values [URL] alt=... name=value ...": everything an area gives the
// HotSpot; alt only when the area has one.
std::string Describe(const HotSpot& h) {
    // DescribeShape supplies the kind letter, the coordinates and the URL in brackets; the rest is
    // appended here, so a row's expected text reads "r 1,2,3,4 [x.htm] alt=X".
    std::string out = testing::DescribeShape(h);
    // Tests whether an alt is there, not whether it has text: an empty alt would still print as "
    // alt=", so the tests can tell it from a missing one.
    if (h.Alt) out += " alt=" + *h.Alt;
    // Attributes print in the order the model holds them, so a changed order fails the comparison
    // as a changed value does. Values stand without quotes or escapes, which is why an expected
    // text may run on as "onclick=pick(45); return false".
    for (const AreaAttribute& a : h.Attributes) out += " " + a.Name + "=" + a.Value;
    return out;
}

// One text per hotspot, ready to compare with PageCase::areas. The lambda names the HotSpot
// overload, since Describe alone stands for both functions.
std::vector<std::string> Describe(const MapModel& doc) {
    return testing::DescribeEach(doc, [](const HotSpot& h) { return Describe(h); });
}

// One row feeds all three PageStyles tests, so its fields must agree: mapName is one of maps,
// edited is an index into areas, and oldTag is the tag of exactly that area.
struct PageCase {
    const char* what;
    std::string page;
    // In page order. A map without a name is listed by its id, and a map with both by its name, so
    // the row with "byid" and "n" does not list "other".
    std::vector<std::string> maps;  // the list of the page's maps
    std::string mapName;            // the map read
    // Default areas are not among these: their URL goes to defaultUrl, and one with nohref leaves
    // no entry at all.
    std::vector<std::string> areas;
    // The href of the map's default area; empty when the map has none or when that area says
    // nohref.
    std::string defaultUrl;
    // Counted from zero within areas, so default areas do not count. It must be a valid index, as
    // it goes straight to SetURL.
    std::size_t edited;  // the area whose URL becomes "edited.htm"
    // Must match the page byte for byte, with its quotes, letter case and line breaks, because the
    // test looks it up with a plain find.
    std::string oldTag;  // its tag in the page (standing there once)
    // An edited tag is written anew, not patched: lower-case names, double quotes, then shape,
    // coords, href, alt and the other attributes. So "poly" becomes "polygon", a missing shape is
    // spelled out as "rect", and href moves behind coords; a closing " />" stays.
    std::string newTag;  // its tag after the save
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageCase. Failures then show the short label instead of a dump of the whole struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.what; }

// The model holds a circle as its centre and a point on its rim: "200,150,25" reads as
// 200,150,225,150, since 200 + 25 = 225, and a save turns it back into centre and radius. In the
// row on character references, "&copy=2" stays as written, because a reference without a semicolon
// before "=" is no reference in an attribute, while "&copy;" is decoded. A new row needs an oldTag
// that occurs once in its page.
const PageCase kPages[] = {
    {"HTML5 with doctype and <html lang>",
     "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>T</title></head>\n<body>\n"
     "<img src=\"w.png\" usemap=\"#world\" alt=\"World\">\n<map name=\"world\">\n"
     "  <area shape=\"rect\" coords=\"10,20,110,80\" href=\"europe.html\" alt=\"Europe\" title=\"Go\" "
     "target=\"_blank\">\n"
     "  <area shape=\"circle\" coords=\"200,150,25\" href=\"asia.html\" alt=\"Asia\">\n</map>\n</body>\n</html>\n",
     {"world"}, "world",
     {"r 10,20,110,80 [europe.html] alt=Europe title=Go target=_blank", "c 200,150,225,150 [asia.html] alt=Asia"}, "",
     0,
     "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"europe.html\" alt=\"Europe\" title=\"Go\" target=\"_blank\">",
     "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"edited.htm\" alt=\"Europe\" title=\"Go\" target=\"_blank\">"},
    {"XHTML with <area ... />",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
     "<body>\n<map id=\"nav\" name=\"nav\">\n<area shape=\"poly\" coords=\"1,1,50,1,25,40\" href=\"p.html\" alt=\"P\" />\n"
     "<area shape=\"default\" nohref=\"nohref\" alt=\"\" />\n</map>\n</body>\n</html>\n",
     {"nav"}, "nav", {"p 1,1,50,1,25,40 [p.html] alt=P"}, "", 0,
     "<area shape=\"poly\" coords=\"1,1,50,1,25,40\" href=\"p.html\" alt=\"P\" />",
     "<area shape=\"polygon\" coords=\"1,1,50,1,25,40\" href=\"edited.htm\" alt=\"P\" />"},
    {"HTML 4 in capitals with unquoted values",
     "<HTML>\r\n<BODY>\r\n<IMG SRC=pic.gif USEMAP=#M1>\r\n<MAP NAME=M1>\r\n"
     "<AREA SHAPE=RECT COORDS=\"1,2,3,4\" HREF=x.htm ALT=X>\r\n<AREA SHAPE=CIRCLE COORDS=50,50,10 HREF=y.htm>\r\n"
     "</MAP>\r\n</BODY>\r\n</HTML>\r\n",
     {"M1"}, "M1", {"r 1,2,3,4 [x.htm] alt=X", "c 50,50,60,50 [y.htm]"}, "", 1,
     "<AREA SHAPE=CIRCLE COORDS=50,50,10 HREF=y.htm>", "<area shape=\"circle\" coords=\"50,50,10\" href=\"edited.htm\">"},
    {"href before shape, as generators write every area",
     "<map name=\"us\">\n"
     "<area href=\"#\" title=\"SC\" shape=\"poly\" coords=\"1,1,9,1,5,9\" class=\"state\" data-id=\"45\" "
     "onclick=\"pick(45); return false\">\n"
     "<area href=\"#\" title=\"NC\" shape=\"poly\" coords=\"10,1,19,1,15,9\" class=\"state\" data-id=\"37\">\n</map>",
     {"us"}, "us",
     {"p 1,1,9,1,5,9 [#] title=SC class=state data-id=45 onclick=pick(45); return false",
      "p 10,1,19,1,15,9 [#] title=NC class=state data-id=37"},
     "", 1, "<area href=\"#\" title=\"NC\" shape=\"poly\" coords=\"10,1,19,1,15,9\" class=\"state\" data-id=\"37\">",
     "<area shape=\"polygon\" coords=\"10,1,19,1,15,9\" href=\"edited.htm\" title=\"NC\" class=\"state\" "
     "data-id=\"37\">"},
    {"character references in values",
     "<map name=\"e\"><area shape=\"rect\" coords=\"0,0,5,5\" href=\"page.php?id=3&amp;x=4&copy=2\" "
     "alt=\"&copy; Caf&eacute; &quot;Q&quot;\" title=\"a&lt;b\"></map>",
     {"e"}, "e", {"r 0,0,5,5 [page.php?id=3&x=4&copy=2] alt=\xC2\xA9 Caf\xC3\xA9 \"Q\" title=a<b"}, "", 0,
     "<area shape=\"rect\" coords=\"0,0,5,5\" href=\"page.php?id=3&amp;x=4&copy=2\" "
     "alt=\"&copy; Caf&eacute; &quot;Q&quot;\" title=\"a&lt;b\">",
     // The page is ASCII and declares no encoding: it stays ASCII, so that a
     // browser reads it in the same encoding after the save.
     "<area shape=\"rect\" coords=\"0,0,5,5\" href=\"edited.htm\" alt=\"&#169; Caf&#233; &quot;Q&quot;\" "
     "title=\"a<b\">"},
    {"single quotes",
     "<map name='sq'><area shape='rect' coords='1,2,3,4' href='it&#39;s.htm' alt='say \"hi\"'></map>", {"sq"}, "sq",
     {"r 1,2,3,4 [it's.htm] alt=say \"hi\""}, "", 0,
     "<area shape='rect' coords='1,2,3,4' href='it&#39;s.htm' alt='say \"hi\"'>",
     "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"edited.htm\" alt=\"say &quot;hi&quot;\">"},
    {"line breaks inside tags and values",
     "<map\r\n  name=\"lb\">\r\n<area\r\n  shape=\"rect\"\r\n  coords=\"1,2,\r\n3,4\"\r\n  href=\"a.htm\"\r\n"
     "  alt=\"two\r\nlines\">\r\n</map>",
     {"lb"}, "lb", {"r 1,2,3,4 [a.htm] alt=two\nlines"}, "", 0,
     "<area\r\n  shape=\"rect\"\r\n  coords=\"1,2,\r\n3,4\"\r\n  href=\"a.htm\"\r\n  alt=\"two\r\nlines\">",
     "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"edited.htm\" alt=\"two\nlines\">"},
    {"a map named by its id, another by name and id",
     "<map id=\"byid\"><area coords=\"1,1,2,2\" href=\"i.htm\"></map>"
     "<map name=\"n\" id=\"other\"><area coords=\"3,3,4,4\" href=\"n.htm\"></map>",
     {"byid", "n"}, "byid", {"r 1,1,2,2 [i.htm]"}, "", 0, "<area coords=\"1,1,2,2\" href=\"i.htm\">",
     "<area shape=\"rect\" coords=\"1,1,2,2\" href=\"edited.htm\">"},
    {"a name with spaces",
     "<map name=\"my map\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"s.htm\"></map>", {"my map"}, "my map",
     {"r 1,2,3,4 [s.htm]"}, "", 0, "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"s.htm\">",
     "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"edited.htm\">"},
    {"fake maps in comments and scripts",
     "<!-- <map name=\"m\"><area coords=\"9,9,9,9\" href=\"fake1\"></map> -->\n"
     "<script>document.write('<map name=\"m\"><area href=\"fake2\"></map>');</script>\n"
     "<map name=\"m\"><area coords=\"1,2,3,4\" href=\"real.htm\"></map>",
     {"m"}, "m", {"r 1,2,3,4 [real.htm]"}, "", 0, "<area coords=\"1,2,3,4\" href=\"real.htm\">",
     "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"edited.htm\">"},
    {"</area> after each area",
     "<map name=\"ea\">\n<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\"></area>\n"
     "<area shape=\"rect\" coords=\"5,6,7,8\" href=\"b.htm\"></area>\n</map>",
     {"ea"}, "ea", {"r 1,2,3,4 [a.htm]", "r 5,6,7,8 [b.htm]"}, "", 1,
     "<area shape=\"rect\" coords=\"5,6,7,8\" href=\"b.htm\">", "<area shape=\"rect\" coords=\"5,6,7,8\" href=\"edited.htm\">"},
    {"areas nested in divs",
     "<map name=\"nd\">\n<div class=\"row\"><area coords=\"1,2,3,4\" href=\"a.htm\"><div>"
     "<area shape=\"circle\" coords=\"9,9,3\" href=\"b.htm\"></div></div>\n</map>",
     {"nd"}, "nd", {"r 1,2,3,4 [a.htm]", "c 9,9,12,9 [b.htm]"}, "", 1,
     "<area shape=\"circle\" coords=\"9,9,3\" href=\"b.htm\">", "<area shape=\"circle\" coords=\"9,9,3\" href=\"edited.htm\">"},
    {"text links inside a map",
     "<map name=\"tl\">\n<p>Go to <a href=\"a.htm\">A</a> or <a href=\"b.htm\">B</a>.</p>\n"
     "<area coords=\"1,2,3,4\" href=\"a.htm\" alt=\"A\">\n</map>",
     {"tl"}, "tl", {"r 1,2,3,4 [a.htm] alt=A"}, "", 0, "<area coords=\"1,2,3,4\" href=\"a.htm\" alt=\"A\">",
     "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"edited.htm\" alt=\"A\">"},
    {"several maps",
     "<body>\n<map name=\"one\"><area coords=\"1,1,2,2\" href=\"1.htm\"></map>\n"
     "<map name=\"two\"><area coords=\"3,3,4,4\" href=\"2.htm\"><area shape=\"default\" href=\"home.htm\"></map>\n"
     "<map name=\"three\"></map>\n</body>",
     {"one", "two", "three"}, "two", {"r 3,3,4,4 [2.htm]"}, "home.htm", 0, "<area coords=\"3,3,4,4\" href=\"2.htm\">",
     "<area shape=\"rect\" coords=\"3,3,4,4\" href=\"edited.htm\">"},
};

class PageStyles : public ::testing::TestWithParam<PageCase> {
protected:
    // GoogleTest builds a new fixture for every test and row, so each works in its own folder and
    // no save reaches the page of another test.
    ReaderScratch scratch;
};

// Checks the reading side alone: the list of maps comes from the page itself, the areas from
// reading one map by name.
TEST_P(PageStyles, ListsAndReadsTheMapsAsABrowserDoes) {
    const PageCase& c = GetParam();
    // Write opens the file in binary mode, so the CR LF pairs of a row reach the disk unchanged;
    // the byte comparisons of the other tests depend on that.
    const std::string page = scratch.Write("page.htm", c.page);
    EXPECT_EQ(ListHtmlMaps(page), c.maps);
    MapModel doc;
    const ReadResult read = ReadMapFile(doc, page, 'h', c.mapName);
    // Stops here on failure, as the checks below would otherwise compare a model that was never
    // filled.
    ASSERT_TRUE(read.ok()) << read.message;
    // A result of its own: ok() alone is not taken as proof that the page held the map asked for.
    EXPECT_TRUE(read.mapFound);
    EXPECT_EQ(Describe(doc), c.areas);
    EXPECT_EQ(doc.DefaultURL, c.defaultUrl);
}

// Reads and saves with no edit between, so whatever differs afterwards was put there by the save
// itself.
TEST_P(PageStyles, AnUnchangedSaveLeavesThePageByteForByte) {
    const PageCase& c = GetParam();
    const std::string page = scratch.Write("page.htm", c.page);
    MapModel doc;
    ASSERT_TRUE(ReadMapFile(doc, page, 'h', c.mapName).ok());
    // The map is already in the page, so the picture path must leave no trace: the byte comparison
    // below would also catch an added img line.
    const FileResult saved = InsertMapIntoHtml(doc, page, c.mapName, "/pics/w.png");
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(testing::ReadBytes(page), c.page);
}

TEST_P(PageStyles, AnEditedAreaChangesOnlyItsTag) {
    const PageCase& c = GetParam();
    const std::string page = scratch.Write("page.htm", c.page);
    MapModel doc;
    ASSERT_TRUE(ReadMapFile(doc, page, 'h', c.mapName).ok());
    // Changes the model only; the page on disk keeps its old bytes until the save below.
    doc.SetURL(static_cast<int>(c.edited), "edited.htm");
    const FileResult saved = InsertMapIntoHtml(doc, page, c.mapName, "/pics/w.png");
    ASSERT_TRUE(saved.ok) << saved.message;

    const std::size_t at = c.page.find(c.oldTag);
    // Must hold before the replace below, which throws when its position is npos.
    ASSERT_NE(at, std::string::npos);
    // The second search starts one byte after the first hit. With two equal tags, the expected
    // page could have the wrong one replaced.
    ASSERT_EQ(c.page.find(c.oldTag, at + 1), std::string::npos) << "the tag stands more than once";
    std::string expected = c.page;
    // The tags may differ in length. The replace shifts the rest of the page without altering it,
    // so the comparison covers every byte before and after the tag.
    expected.replace(at, c.oldTag.size(), c.newTag);
    EXPECT_EQ(testing::ReadBytes(page), expected);

    // Read back, the map is the edited one.
    MapModel again;
    // Reads into a fresh model, so nothing left in the edited one can hide a value that the save
    // lost.
    ASSERT_TRUE(ReadMapFile(again, page, 'h', c.mapName).ok());
    // Holds even where the bytes changed form: "two\r\nlines" was read as "two\nlines", is saved
    // with the bare line feed, and reads back the same.
    EXPECT_EQ(again.HotSpots, doc.HotSpots);
    EXPECT_EQ(again.DefaultURL, doc.DefaultURL);
}

// GoogleTest does not allow blanks or punctuation in test names, so the row's index serves instead
// of its label: the first row runs as Page0. A row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Pages, PageStyles, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return "Page" + std::to_string(info.index);
                         });

// A map's id answers as browsers let it, even when the map has another name;
// the first of two maps that answer wins.
TEST(PageMapChoice, NameOrIdPicksTheFirstMapThatAnswers) {
    ReaderScratch scratch;
    const std::string page = scratch.Write(
        "p.htm", "<map name=\"n\" id=\"other\"><area href=\"first\"></map><map name=\"other\"><area href=\"second\"></map>");
    MapModel doc;
    // "other" is the id of the first map and the name of the second, so a reader that tried all
    // names before any id would pick the wrong one.
    ASSERT_TRUE(ReadMapFile(doc, page, 'h', "other").ok());
    // Stops before URL(0) is asked of a model without areas.
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    EXPECT_EQ(doc.URL(0), "first");
}

}  // namespace
}  // namespace quorvel
