// Writing map files and putting maps into pages, through real files.
#include "mapfiles/map_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mapfiles/writer_scratch.h"

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using testing::FolderPicture;
using testing::ModeOf;
using testing::PictureOf;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

MapDocument OneRectangle(std::string url = "a.htm", std::string defaultUrl = "") {
    MapDocument doc;
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {10, 20, 110, 80};
    h.URL = std::move(url);
    doc.HotSpots.push_back(h);
    doc.DefaultURL = std::move(defaultUrl);
    return doc;
}

// The text a map of OneRectangle() named `name` takes in a page.
std::string MapText(const std::string& name, bool withImg) {
    // withImg is true for a map that is new to the page and false for one that replaces a map
    // there, whose picture the page is taken to show already. The nohref area follows from
    // OneRectangle's empty default URL.
    std::string text;
    if (withImg) text += "<img src=\"logo.gif\" usemap=\"#" + name + "\">\r\n";
    return text + "<map name=\"" + name + "\">\r\n<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">\r\n" +
           "<area shape=\"default\" nohref>\r\n</map>\r\n";
}
// A literal's bytes, NUL bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    // The array's length counts the closing NUL, hence N - 1. A std::string made from a plain
    // pointer would stop at the first NUL inside the literal.
    return std::string(literal, N - 1);
}

// The tests do not create this file. Its last part, logo.gif, is what turns up in the img line.
const std::string kPicture = "/home/ann/pictures/logo.gif";

class MapWriterTest : public ::testing::Test {
protected:
    // gtest makes a new fixture for each test, so each one starts with a folder of its own, and
    // counts of the files in it are exact.
    ScratchFolder folder;
    std::string Path(const std::string& name) const { return (folder / name).string(); }
};

TEST_F(MapWriterTest, WritesEachFormatByteForByte) {
    const MapDocument doc = OneRectangle("a.htm", "index.htm");
    ASSERT_TRUE(WriteMapFile(doc, Path("n.map"), MapType::NCSA, "", kPicture).ok);
    ASSERT_TRUE(WriteMapFile(doc, Path("c.map"), MapType::CERN, "", kPicture).ok);
    // The server-side formats above get an empty map name, as their text has no place for one.
    // Here the file does not exist yet, so it receives the bare map lines with no page around
    // them.
    ASSERT_TRUE(WriteMapFile(doc, Path("h.htm"), MapType::HTML, "nav", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("n.map")), "rect a.htm 10,20 110,80 \r\ndefault index.htm\r\n");
    EXPECT_EQ(ReadBytes(Path("c.map")), "rect (10,20) (110,80) a.htm\r\ndefault index.htm\r\n");
    EXPECT_EQ(ReadBytes(Path("h.htm")),
              "<img src=\"logo.gif\" usemap=\"#nav\">\r\n<map name=\"nav\">\r\n"
              "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">\r\n"
              "<area shape=\"default\" href=\"index.htm\">\r\n</map>\r\n");
}

TEST_F(MapWriterTest, EmptyServerSideMapIsAnEmptyFile) {
    WriteBytes(Path("n.map"), "old content that must go\r\n");
    ASSERT_TRUE(WriteMapFile(MapDocument{}, Path("n.map"), MapType::NCSA, "", kPicture).ok);
    EXPECT_TRUE(std::filesystem::exists(Path("n.map")));
    EXPECT_EQ(ReadBytes(Path("n.map")), "");
}

TEST_F(MapWriterTest, ServerSideFormatReplacesTheWholeFile) {
    // The old content is far longer than the new line, so any of it left behind would show in the
    // comparison. The mode of 0640 has to outlast the replacement as well.
    WriteBytes(Path("c.map"), std::string(10000, 'x'));
    ::chmod(Path("c.map").c_str(), 0640);
    ASSERT_TRUE(WriteMapFile(OneRectangle(), Path("c.map"), MapType::CERN, "", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("c.map")), "rect (10,20) (110,80) a.htm\r\n");
    EXPECT_EQ(ModeOf(Path("c.map")), 0640u);
}

// For an existing file the HTML format takes the same way as InsertMapIntoHtml instead of
// replacing the file. The page's own line end after its html tag ends up behind the map, which
// leaves an empty line there.
TEST_F(MapWriterTest, HtmlIntoAnExistingFileGoesIntoThePage) {
    WriteBytes(Path("page.htm"), "<HTML>\r\n<body>\r\n");
    ASSERT_TRUE(WriteMapFile(OneRectangle(), Path("page.htm"), MapType::HTML, "nav", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("page.htm")), "<HTML>\r\n" + MapText("nav", true) + "\r\n<body>\r\n");
}

TEST_F(MapWriterTest, UnknownMapTypeIsRefusedAndWritesNothing) {
    const FileResult r = WriteMapFile(OneRectangle(), Path("x.map"), static_cast<MapType>('q'), "", kPicture);
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.message, HasSubstr(Path("x.map")));
    // The refusal comes before anything is created, so neither the target nor a work file may be
    // found in the folder.
    EXPECT_TRUE(PictureOf(folder.Path()).empty());
}

TEST_F(MapWriterTest, ThroughASymbolicLinkTheLinkStaysAndItsTargetChanges) {
    WriteBytes(Path("real.map"), "old\r\n");
    // The link's target is relative, so it has to be resolved against the link's folder and not
    // the working directory. Putting a new file in place under the link's own name would turn the
    // link into a plain file and leave real.map old.
    std::filesystem::create_symlink("real.map", Path("link.map"));
    ASSERT_TRUE(WriteMapFile(OneRectangle(), Path("link.map"), MapType::NCSA, "", kPicture).ok);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.map")));
    EXPECT_EQ(ReadBytes(Path("real.map")), "rect a.htm 10,20 110,80 \r\n");
}

// The work file beside the target has a short name of its own, so a file of
// the longest name its folder takes is written and replaced like any other,
// and nothing else is left in the folder.
TEST_F(MapWriterTest, AFileOfTheLongestNameItsFolderTakesIsWrittenAndReplaced) {
    // 251 + 4 makes 255 bytes, the usual limit for one file name on Linux. A work file named after
    // the target with something added would go past it. The first save creates the file and the
    // second replaces it.
    const std::string name = std::string(251, 'n') + ".map";
    ASSERT_TRUE(WriteMapFile(OneRectangle(), Path(name), MapType::NCSA, "", kPicture).ok);
    ASSERT_TRUE(WriteMapFile(OneRectangle(), Path(name), MapType::CERN, "", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path(name)), "rect (10,20) (110,80) a.htm\r\n");
    EXPECT_EQ(PictureOf(folder.Path()).size(), 1u);
}

// A symbolic link round in a circle is not replaced by a file.
TEST_F(MapWriterTest, LinksInACircleAreRefusedAndStayLinks) {
    // Each link points at the other, so following them reaches no file. The message has to name
    // the path the caller gave.
    std::filesystem::create_symlink("b.map", Path("a.map"));
    std::filesystem::create_symlink("a.map", Path("b.map"));
    const FileResult r = WriteMapFile(OneRectangle(), Path("a.map"), MapType::NCSA, "", kPicture);
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.message, HasSubstr(Path("a.map")));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("a.map")));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("b.map")));
}

TEST_F(MapWriterTest, PageKeepsItsModeEvenWithoutWriteBits) {
    // Only a page one may write can be replaced; as the superuser a page
    // without write bits is such a page, and it must stay without them.
    WriteBytes(Path("page.htm"), "<p>\r\n");
    ::chmod(Path("page.htm").c_str(), ::geteuid() == 0 ? 0444 : 0604);
    ASSERT_TRUE(InsertMapIntoHtml(OneRectangle(), Path("page.htm"), "nav", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("page.htm")), MapText("nav", true) + "<p>\r\n");
    EXPECT_EQ(ModeOf(Path("page.htm")), ::geteuid() == 0 ? 0444u : 0604u);
}

TEST_F(MapWriterTest, PageOfAnotherOwnerStaysTheirs) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can save a page that another user owns";
    WriteBytes(Path("page.htm"), "<p>\r\n");
    // A file newly made by the superuser would belong to the superuser, so owner and group both
    // have to be carried over to the saved page.
    ASSERT_EQ(::chown(Path("page.htm").c_str(), testing::kNobody, testing::kNobody), 0);
    ASSERT_TRUE(InsertMapIntoHtml(OneRectangle(), Path("page.htm"), "nav", kPicture).ok);
    struct stat st {};
    ASSERT_EQ(::stat(Path("page.htm").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, testing::kNobody);
    EXPECT_EQ(st.st_gid, testing::kNobody);
}

// A page before and after putting OneRectangle() into it under a map name.
struct InsertionCase {
    const char* what;
    std::string mapName;
    std::string page;
    std::string expected;
};

// MapWriterTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class InsertionTest : public MapWriterTest, public ::testing::WithParamInterface<InsertionCase> {};

TEST_P(InsertionTest, PageAfterwards) {
    const InsertionCase& c = GetParam();
    WriteBytes(Path("page.htm"), c.page);
    const FileResult r = InsertMapIntoHtml(OneRectangle(), Path("page.htm"), c.mapName, kPicture);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ReadBytes(Path("page.htm")), c.expected);
    // Nothing but the page itself is left in the folder.
    EXPECT_EQ(PictureOf(folder.Path()).size(), 1u);
}

// The rest of the old map after its start tag. Both the start tag and this text, up to the end
// tag, must disappear in a replacement.
const std::string kOldMap = "\r\n<area shape=\"rect\" coords=\"1,1,2,2\" href=\"old.htm\">\r\n</map>";
// A page holding one map whose start tag is `tag`, with text around it.
std::string PageWithMap(const std::string& tag) {
    return "<html><body>\r\n<img src=\"x.gif\" usemap=\"#nav\">\r\n" + tag + kOldMap + "\r\n<p>after</p>\r\n";
}
std::string PageWithMapReplaced() {
    // The page's img line stays and no second one is added. The new map ends with its own line end
    // and the old one is still there, so an empty line comes before the text that follows.
    return "<html><body>\r\n<img src=\"x.gif\" usemap=\"#nav\">\r\n" + MapText("nav", false) + "\r\n<p>after</p>\r\n";
}
// A page in which no map called nav is found: the new one goes after <html>.
InsertionCase NotFound(const char* what, const std::string& tag) {
    const std::string page = PageWithMap(tag);
    // The first six characters are the html tag, and the new map goes right behind it. The old map
    // stays in the page unchanged, and the new one brings an img line because it counts as added.
    return {what, "nav", page, "<html>\r\n" + MapText("nav", true) + page.substr(6)};
}

// A start tag matches whatever its case and spaces, but a tab, a line break, another attribute in
// front, or anything but double quotes makes it a different tag, and the map is added as new. The
// first matching start tag and the first end tag after it bound what is replaced. A new map goes
// behind the first html tag, with a line end in front. An html tag with attributes does not count,
// so the map then goes to the very start of the page with no line end before it.
INSTANTIATE_TEST_SUITE_P(
    Pages, InsertionTest,
    ::testing::Values(
        InsertionCase{"<HTML> on the first line", "nav", "<HTML>\r\n<body>\r\n",
                      "<HTML>\r\n" + MapText("nav", true) + "\r\n<body>\r\n"},
        InsertionCase{"a fragment", "nav", "<p>x</p>\r\n", MapText("nav", true) + "<p>x</p>\r\n"},
        InsertionCase{"an empty page", "nav", "", MapText("nav", true)},
        InsertionCase{"<html> in lower case", "nav", "<!DOCTYPE x>\n<html>\n",
                      "<!DOCTYPE x>\n<html>\r\n" + MapText("nav", true) + "\n"},
        InsertionCase{"<HTML > with a space", "nav", "<HTML >z", "<HTML >\r\n" + MapText("nav", true) + "z"},
        InsertionCase{"< html> with a space", "nav", "< html>z", "< html>\r\n" + MapText("nav", true) + "z"},
        InsertionCase{"<HTML LANG> is no <HTML>", "nav", "<HTML LANG=\"en\">z",
                      MapText("nav", true) + "<HTML LANG=\"en\">z"},
        InsertionCase{"only the first <HTML> counts", "nav", "a<HTML>b<HTML>c",
                      "a<HTML>\r\n" + MapText("nav", true) + "b<HTML>c"},
        InsertionCase{"start tag in lower case", "nav", PageWithMap("<map name=\"nav\">"), PageWithMapReplaced()},
        InsertionCase{"start tag in upper case", "nav", PageWithMap("<MAP NAME=\"NAV\">"), PageWithMapReplaced()},
        InsertionCase{"start tag with spaces", "nav", PageWithMap("<map  name = \"nav\" >"), PageWithMapReplaced()},
        InsertionCase{"map name given in upper case", "NAV", PageWithMap("<map name=\"nav\">"),
                      "<html><body>\r\n<img src=\"x.gif\" usemap=\"#nav\">\r\n" + MapText("NAV", false) +
                          "\r\n<p>after</p>\r\n"},
        NotFound("single quotes", "<map name='nav'>"), NotFound("no quotes", "<map name=nav>"),
        NotFound("another attribute first", "<map id=\"m\" name=\"nav\">"),
        NotFound("a line break inside the tag", "<map\r\nname=\"nav\">"),
        NotFound("a longer name", "<map name=\"navbar\">"),
        NotFound("a tab inside the tag", "<map\tname=\"nav\">"),
        InsertionCase{"two maps of the same name: the first is replaced", "nav",
                      "<map name=\"nav\">1</map>\r\n<map name=\"nav\">2</map>\r\n",
                      MapText("nav", false) + "\r\n<map name=\"nav\">2</map>\r\n"},
        InsertionCase{"a </map> before the start tag does not count", "nav",
                      "</map>\r\n<map name=\"nav\">x</MAP>tail", "</map>\r\n" + MapText("nav", false) + "tail"},
        InsertionCase{"an end tag with spaces inside", "nav", "<map name=\"nav\">x< / m a p >tail",
                      MapText("nav", false) + "tail"},
        InsertionCase{"a name with a space never matches", "a b", "<map name=\"a b\">x</map>\r\n",
                      MapText("a b", true) + "<map name=\"a b\">x</map>\r\n"},
        InsertionCase{"bytes outside the extent kept exactly", "nav",
                      Bytes("\xff\x00\r\x80<map name=\"nav\">\n\x01</map>\x00\xfe\r"),
                      Bytes("\xff\x00\r\x80") + MapText("nav", false) + Bytes("\x00\xfe\r")}),
    [](const ::testing::TestParamInfo<InsertionCase>& info) { return "Case" + std::to_string(info.index); });

// The replaced stretch stops at the end tag, while the new text brings a line end after its own.
// One line end follows the old map, so after the first save there are two and after the second
// three, which reads as two empty lines before end.
TEST_F(MapWriterTest, EachSaveOfAReplacedMapAddsOneEmptyLine) {
    WriteBytes(Path("page.htm"), "<map name=\"nav\"></map>\r\nend");
    ASSERT_TRUE(InsertMapIntoHtml(OneRectangle(), Path("page.htm"), "nav", kPicture).ok);
    ASSERT_TRUE(InsertMapIntoHtml(OneRectangle(), Path("page.htm"), "nav", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("page.htm")), MapText("nav", false) + "\r\n\r\nend");
}

// The second save does not find the map the first one wrote, so it adds another, img line
// included, instead of replacing it. Callers that want one map per page need a name without
// spaces.
TEST_F(MapWriterTest, ANameWithASpaceAddsAFurtherMapOnEverySave) {
    WriteBytes(Path("page.htm"), "<p>");
    ASSERT_TRUE(InsertMapIntoHtml(OneRectangle(), Path("page.htm"), "a b", kPicture).ok);
    ASSERT_TRUE(InsertMapIntoHtml(OneRectangle(), Path("page.htm"), "a b", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("page.htm")), MapText("a b", true) + MapText("a b", true) + "<p>");
}

// The body's end tag is not taken as the end of the map, since a guess could delete page content.
// The message names both the page and the tag that was not found, and comparing the folder before
// and after shows that the refusal changed nothing.
TEST_F(MapWriterTest, StartTagWithoutEndTagLeavesThePageAndSaysSo) {
    const std::string page = "<html>\r\n<map name=\"nav\">\r\n<area href=\"x\">\r\n</body>\r\n";
    WriteBytes(Path("page.htm"), page);
    const FolderPicture before = PictureOf(folder.Path());
    const FileResult r = InsertMapIntoHtml(OneRectangle(), Path("page.htm"), "nav", kPicture);
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.message, HasSubstr(Path("page.htm")));
    EXPECT_THAT(r.message, HasSubstr("</map>"));
    EXPECT_EQ(PictureOf(folder.Path()), before);
}

}  // namespace
}  // namespace quorvel
