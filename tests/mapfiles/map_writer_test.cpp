// Writing map files and putting maps into pages, through real files.
#include "mapfiles/map_writer.h"

#include "mapfiles/map_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mapfiles/map_reader.h"
#include "mapfiles/map_source.h"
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

MapModel OneRectangle(std::string url = "a.htm", std::string defaultUrl = "") {
    MapModel doc;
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
    std::string text;
    if (withImg) text += "<img src=\"logo.gif\" usemap=\"#" + name + "\">\r\n";
    return text + "<map name=\"" + name + "\">\r\n<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">\r\n" +
           "<area shape=\"default\" nohref>\r\n</map>\r\n";
}
// The same with LF line ends, as it goes into a page whose lines end so.
std::string MapTextLf(const std::string& name, bool withImg) {
    std::string text = MapText(name, withImg);
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}
// A literal's bytes, NUL bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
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
    const MapModel doc = OneRectangle("a.htm", "index.htm");
    ASSERT_TRUE(WriteMapFile(doc, Path("n.map"), MapType::NCSA, "", kPicture).ok);
    ASSERT_TRUE(WriteMapFile(doc, Path("c.map"), MapType::CERN, "", kPicture).ok);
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
    ASSERT_TRUE(WriteMapFile(MapModel{}, Path("n.map"), MapType::NCSA, "", kPicture).ok);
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

TEST_F(MapWriterTest, HtmlIntoAnExistingFileGoesIntoThePage) {
    WriteBytes(Path("page.htm"), "<HTML>\r\n<body>\r\n");
    ASSERT_TRUE(WriteMapFile(OneRectangle(), Path("page.htm"), MapType::HTML, "nav", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("page.htm")), "<HTML>\r\n<body>\r\n" + MapText("nav", true));
}

TEST_F(MapWriterTest, UnknownMapTypeIsRefusedAndWritesNothing) {
    const FileResult r = WriteMapFile(OneRectangle(), Path("x.map"), static_cast<MapType>('q'), "", kPicture);
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.message, HasSubstr(Path("x.map")));
    // The refusal comes before anything is created, so neither the target nor a work file may be
    // found in the folder.
    EXPECT_TRUE(PictureOf(folder.Path()).empty());
}

// A NUL in a text (from a server map read, say) has no form in any map file:
// the save is refused by name for every format, and nothing is written.
TEST_F(MapWriterTest, ATextWithANulIsRefusedForEveryFormat) {
    struct Case {
        MapModel doc;
        std::string mapName;
        std::string what;
    };
    MapModel inAlt = OneRectangle();
    inAlt.HotSpots[0].Alt = std::string("a\0", 2);
    MapModel inAttribute = OneRectangle();
    inAttribute.HotSpots[0].Attributes = {{"title", std::string("\0", 1)}};
    const std::vector<Case> cases{
        {OneRectangle(std::string("a\0b", 3)), "nav", "HotSpot 0's URL"},
        {OneRectangle("a.htm", std::string("\0", 1)), "nav", "the Default URL"},
        {inAlt, "nav", "HotSpot 0's alt text"},
        {inAttribute, "nav", "HotSpot 0's attribute \"title\""},
        {OneRectangle(), std::string("n\0", 2), "the map name"},
    };
    WriteBytes(Path("page.htm"), "<body>\r\n");
    for (const Case& c : cases) {
        for (const auto& [type, file] : {std::pair{MapType::NCSA, "n.map"}, std::pair{MapType::CERN, "c.map"},
                                         std::pair{MapType::HTML, "h.htm"}, std::pair{MapType::HTML, "page.htm"}}) {
            const FileResult r = WriteMapFile(c.doc, Path(file), type, c.mapName, kPicture);
            EXPECT_FALSE(r.ok) << c.what << " " << file;
            EXPECT_EQ(r.message, "Cannot write \"" + Path(file) + "\": " + c.what +
                                     " holds a NUL character, which no map file can hold");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Path("n.map")));
    EXPECT_FALSE(std::filesystem::exists(Path("h.htm")));
    EXPECT_EQ(ReadBytes(Path("page.htm")), "<body>\r\n");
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

const std::string kNewArea = "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">";
const std::string kOldMap = "\r\n<area shape=\"rect\" coords=\"1,1,2,2\" href=\"old.htm\">\r\n</map>";
// A page holding one map whose start tag is `tag`, with text around it.
std::string PageWithMap(const std::string& tag) {
    return "<html><body>\r\n<img src=\"x.gif\" usemap=\"#nav\">\r\n" + tag + kOldMap + "\r\n<p>after</p>\r\n";
}
// The same page after the save: only the area's tag changed.
InsertionCase Replaced(const char* what, const std::string& tag) {
    std::string after = PageWithMap(tag);
    const std::string old = "<area shape=\"rect\" coords=\"1,1,2,2\" href=\"old.htm\">";
    after.replace(after.find(old), old.size(), kNewArea);
    return {what, "nav", PageWithMap(tag), after};
}
// A page in which no map called nav is found: the new one goes after <body>.
InsertionCase NotFound(const char* what, const std::string& tag) {
    const std::string page = PageWithMap(tag);
    return {what, "nav", page, "<html><body>\r\n" + MapText("nav", true) + page.substr(14)};
}

INSTANTIATE_TEST_SUITE_P(
    Pages, InsertionTest,
    ::testing::Values(
        InsertionCase{"after the <body> start tag, on the next line", "nav", "<HTML>\r\n<body>\r\n<p>",
                      "<HTML>\r\n<body>\r\n" + MapText("nav", true) + "<p>"},
        InsertionCase{"a <body> with attributes, more on its line", "nav",
                      "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body class=\"c\"><p>x",
                      "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body class=\"c\">\r\n" +
                          MapText("nav", true) + "<p>x"},
        InsertionCase{"without <body>, after </head>", "nav",
                      "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>t</title></head>\n<p>x",
                      "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>t</title></head>\n" + MapTextLf("nav", true) +
                          "<p>x"},
        InsertionCase{"without either, after <html>", "nav", "<!DOCTYPE x>\n<html>\n",
                      "<!DOCTYPE x>\n<html>\n" + MapTextLf("nav", true)},
        InsertionCase{"<HTML LANG> with more on its line", "nav", "<HTML LANG=\"en\">z",
                      "<HTML LANG=\"en\">\r\n" + MapText("nav", true) + "z"},
        InsertionCase{"after the doctype and the comments that lead the page", "nav",
                      "<!DOCTYPE html>\n<!-- made by hand -->\n<p>x</p>",
                      "<!DOCTYPE html>\n<!-- made by hand -->\n" + MapTextLf("nav", true) + "<p>x</p>"},
        InsertionCase{"a fragment", "nav", "<p>x</p>\r\n", MapText("nav", true) + "<p>x</p>\r\n"},
        InsertionCase{"an empty page", "nav", "", MapText("nav", true)},
        Replaced("start tag in lower case", "<map name=\"nav\">"),
        Replaced("start tag in upper case, unquoted", "<MAP NAME=nav>"),
        Replaced("start tag with spaces", "<map  name = \"nav\" >"),
        Replaced("single quotes", "<map name='nav'>"),
        Replaced("another attribute first", "<map id=\"m\" name=\"nav\">"),
        Replaced("a line break inside the tag", "<map\r\nname=\"nav\">"),
        Replaced("a tab inside the tag", "<map\tname=\"nav\">"),
        Replaced("the map's id", "<map id=\"nav\">"),
        NotFound("a longer name", "<map name=\"navbar\">"),
        NotFound("a name in another case", "<MAP NAME=\"NAV\">"),
        InsertionCase{"two maps of the same name: the first is replaced", "nav",
                      "<map name=\"nav\">1</map>\r\n<map name=\"nav\">2</map>\r\n",
                      "<map name=\"nav\">1\r\n" + kNewArea + "\r\n</map>\r\n<map name=\"nav\">2</map>\r\n"},
        InsertionCase{"a </map> before the start tag does not count", "nav",
                      "</map>\r\n<map name=\"nav\">\r\n</MAP>tail",
                      "</map>\r\n<map name=\"nav\">\r\n" + kNewArea + "\r\n</MAP>tail"},
        InsertionCase{"a name with a space", "a b", "<map name=\"a b\">x</map>\r\n",
                      "<map name=\"a b\">x\r\n" + kNewArea + "\r\n</map>\r\n"},
        InsertionCase{"bytes outside the map kept exactly", "nav",
                      Bytes("\xff\x00\r\x80<map name=\"nav\">\n<area>\n\x01</map>\x00\xfe\r"),
                      Bytes("\xff\x00\r\x80<map name=\"nav\">\n") + kNewArea + Bytes("\n\x01</map>\x00\xfe\r")}),
    [](const ::testing::TestParamInfo<InsertionCase>& info) { return "Case" + std::to_string(info.index); });

// The second save finds the map the first one wrote and leaves the page as it is.
TEST_F(MapWriterTest, RepeatedSavesNeverGrowThePage) {
    // Control characters and noncharacters stay in the name as browsers keep
    // them (the parser would read U+FFFD): the map is found again. The page is
    // UTF-8, which holds every such character as it is.
    for (const std::string name : {"nav", "a b", "nav\x01", "a\x1f\x7f" "b", "c1\xc2\x85", "n\xef\xbf\xbe"}) {
        WriteBytes(Path("page.htm"),
                   "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"></head><body>\r\n<p>x</p>\r\n</body></html>\r\n");
        ASSERT_TRUE(InsertMapIntoHtml(OneRectangle("a.htm", "home.htm"), Path("page.htm"), name, kPicture).ok);
        const std::string once = ReadBytes(Path("page.htm"));
        ASSERT_TRUE(InsertMapIntoHtml(OneRectangle("a.htm", "home.htm"), Path("page.htm"), name, kPicture).ok);
        EXPECT_EQ(ReadBytes(Path("page.htm")), once) << name;
    }
}

// A C1 control character has no character reference that gives it back (a
// browser reads "&#133;" as the windows-1252 character of that byte), so a page
// whose encoding cannot hold one refuses the map name, left as it was.
TEST_F(MapWriterTest, AControlCharacterAPageCannotHoldIsRefused) {
    const std::string page = "<!DOCTYPE html>\r\n<html><body>\r\n<p>x</p>\r\n</body></html>\r\n";
    WriteBytes(Path("page.htm"), page);
    const FileResult saved = InsertMapIntoHtml(OneRectangle("a.htm", "home.htm"), Path("page.htm"), "c1\xc2\x85", kPicture);
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.message.find("C1 control character"), std::string::npos) << saved.message;
    EXPECT_EQ(ReadBytes(Path("page.htm")), page);
}

// The debris of a broken tag: attribute names holding a double quote, beside
// a character the page's encoding cannot hold. Such names are left out on
// reading, so a changed area reads back as it was saved.
TEST_F(MapWriterTest, AttributeNamesWithQuotesDoNotConfuseTheSavedTag) {
    WriteBytes(Path("page.htm"), "<html><body>\xE9\n<map name=\"m\">\n"
                                 "<area shape=\"rec\x8c oords=\"1,2,3,4\" href=\"a.htm\" t\x01\"\xff\"x=\"\">\n</map>\n");
    MapModel doc;
    ASSERT_TRUE(ReadMapFile(doc, Path("page.htm"), 'h', "m").ok());
    ASSERT_EQ(doc.HotSpots.size(), 1u);
    for (const AreaAttribute& a : doc.HotSpots[0].Attributes)
        EXPECT_EQ(a.Name.find('"'), std::string::npos) << a.Name;
    doc.SetURL(0, "changed");
    ASSERT_TRUE(InsertMapIntoHtml(doc, Path("page.htm"), "m", kPicture).ok);
    MapModel again;
    ASSERT_TRUE(ReadMapFile(again, Path("page.htm"), 'h', "m").ok());
    EXPECT_EQ(again.HotSpots, doc.HotSpots);
}

// A page that cannot take the map is left as it was, and the message says why.
struct RefusalCase {
    const char* what;
    std::string mapName;
    std::string page;
    std::vector<std::string> said;
};

class RefusalTest : public MapWriterTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, LeavesThePageAndSaysWhy) {
    const RefusalCase& c = GetParam();
    WriteBytes(Path("page.htm"), c.page);
    const FolderPicture before = PictureOf(folder.Path());
    const FileResult r = InsertMapIntoHtml(OneRectangle(), Path("page.htm"), c.mapName, kPicture);
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.message, HasSubstr(Path("page.htm")));
    for (const std::string& part : c.said) EXPECT_THAT(r.message, HasSubstr(part));
    EXPECT_EQ(PictureOf(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RefusalTest,
    ::testing::Values(
        RefusalCase{"a frameset page has no body", "nav",
                    "<!DOCTYPE html>\n<html><head><title>t</title></head>\n<frameset cols=\"50%,50%\">"
                    "<frame src=\"a.htm\"><frame src=\"b.htm\"></frameset>\n</html>\n",
                    {"frameset", "no body"}},
        RefusalCase{"a </map> the parser ignores", "nav",
                    "<body>\n<map name=\"nav\"><div>\n<area href=\"x\"></map>\n</div>\n</body>\n",
                    {"\"</map>\" at line 3, column 16", "inside the <div>", "browsers ignore it"}},
        RefusalCase{"a name with a byte that is not UTF-8", "a\xff" "b", "<body>\n<p>x\n", {"cannot hold that map name"}},
        RefusalCase{"a name with a NUL", std::string("a\0b", 3), "<body>\n<p>x\n", {"cannot hold that map name"}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return "Case" + std::to_string(info.index); });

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

// A URL read from a page may hold line breaks; in a server map each would
// start a line of its own, which the server reads as further entries (here a
// "base" and a rectangle over the whole picture that send every click away).
// The writer refuses such a map for NCSA and CERN, names the HotSpot or the
// Default URL, and leaves the file as it was.
TEST_F(MapWriterTest, ServerMapWithALineBreakInAUrlIsRefusedAndTheFileKept) {
    const std::string hijack = "http://site/a.htm\nbase http://evil.example/\nrect http://evil.example/steal 0,0 320,200";
    struct Case {
        std::string url;
        std::string defaultUrl;
        std::string named;
    };
    const Case cases[] = {
        {hijack, "", "the URL of HotSpot 2 (rect)"},
        {"a\rb", "", "the URL of HotSpot 2 (rect)"},
        // (A NUL, where Apache's line ends too, is refused for every format:
        // ATextWithANulIsRefusedForEveryFormat.)
        {"a\r\nrect evil.htm 0,0 320,200", "", "the URL of HotSpot 2 (rect)"},
        {"a.htm", "index.htm\ndefault http://evil.example/", "the Default URL"},
    };
    for (const MapType type : {MapType::NCSA, MapType::CERN}) {
        for (const Case& c : cases) {
            MapModel doc = OneRectangle("first.htm", c.defaultUrl);
            doc.HotSpots.push_back(doc.HotSpots[0]);
            doc.HotSpots[1].URL = c.url;
            WriteBytes(Path("x.map"), "old bytes");
            const FileResult result = WriteMapFile(doc, Path("x.map"), type, "", kPicture);
            EXPECT_FALSE(result.ok);
            EXPECT_THAT(result.message, HasSubstr("\"" + Path("x.map") + "\": " + c.named + " holds a line break, "));
            EXPECT_THAT(result.message, HasSubstr(type == MapType::NCSA ? "an NCSA map file" : "a CERN map file"));
            EXPECT_EQ(ReadBytes(Path("x.map")), "old bytes");
            EXPECT_EQ(ServerMapRefusal(doc, MapType::HTML), std::nullopt);
        }
    }
}

// Blanks inside a URL would end its field: they are written percent-encoded,
// the same URL to a web server, with a warning; what is written reads back as
// written, by the same rules that Apache reads it with.
TEST_F(MapWriterTest, BlanksInsideServerMapUrlsArePercentEncoded) {
    MapModel doc = OneRectangle("evil.htm 0,0 320,200", "my\tindex.htm");
    doc.HotSpots.push_back(doc.HotSpots[0]);
    doc.HotSpots[1].URL = "a\vb\fc";
    doc.HotSpots.push_back(doc.HotSpots[0]);
    doc.HotSpots[2].URL = "plain.htm?id=5&(x)=\"y\"";
    ASSERT_TRUE(WriteMapFile(doc, Path("n.map"), MapType::NCSA, "", kPicture).ok);
    ASSERT_TRUE(WriteMapFile(doc, Path("c.map"), MapType::CERN, "", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("n.map")),
              "rect evil.htm%200,0%20320,200 10,20 110,80 \r\nrect a%0Bb%0Cc 10,20 110,80 \r\n"
              "rect plain.htm?id=5&(x)=\"y\" 10,20 110,80 \r\ndefault my%09index.htm\r\n");
    EXPECT_EQ(ReadBytes(Path("c.map")),
              "rect (10,20) (110,80) evil.htm%200,0%20320,200\r\nrect (10,20) (110,80) a%0Bb%0Cc\r\n"
              "rect (10,20) (110,80) plain.htm?id=5&(x)=\"y\"\r\ndefault my%09index.htm\r\n");
    for (const auto& [file, type] : {std::pair{"n.map", 'n'}, std::pair{"c.map", 'c'}}) {
        MapModel read;
        ASSERT_TRUE(ReadMapFile(read, Path(file), type, "").ok());
        ASSERT_EQ(read.HotSpots.size(), 3u);
        EXPECT_EQ(read.URL(0), "evil.htm%200,0%20320,200") << file;
        EXPECT_EQ(read.URL(1), "a%0Bb%0Cc") << file;
        EXPECT_EQ(read.URL(2), "plain.htm?id=5&(x)=\"y\"") << file;
        EXPECT_EQ(read.HotSpots[0].Coords, (std::vector<std::int16_t>{10, 20, 110, 80})) << file;
        EXPECT_EQ(read.DefaultURL, "my%09index.htm") << file;
    }
    const std::optional<std::string> warning = EncodedBlanksWarning(doc, MapType::NCSA);
    ASSERT_TRUE(warning.has_value());
    EXPECT_THAT(*warning, HasSubstr("HotSpots 1, 2, the Default URL"));
    EXPECT_THAT(*warning, HasSubstr("%20"));
    EXPECT_EQ(EncodedBlanksWarning(doc, MapType::HTML), std::nullopt);
    EXPECT_EQ(EncodedBlanksWarning(OneRectangle("a.htm", "b.htm"), MapType::NCSA), std::nullopt);
}

// A URL that would read as the first point, and one that ends in a backslash
// (which would join the next line to its own), still read back as written.
TEST_F(MapWriterTest, ServerMapUrlsThatLookLikeValuesOrJoinLinesReadBack) {
    MapModel doc = OneRectangle("10,20", "dir\\");
    doc.HotSpots.push_back(doc.HotSpots[0]);
    doc.HotSpots[1].URL = "";
    ASSERT_TRUE(WriteMapFile(doc, Path("n.map"), MapType::NCSA, "", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("n.map")), "rect 10%2C20 10,20 110,80 \r\nrect  10,20 110,80 \r\ndefault dir\\ \r\n");
    MapModel read;
    ASSERT_TRUE(ReadMapFile(read, Path("n.map"), 'n', "").ok());
    ASSERT_EQ(read.HotSpots.size(), 2u);
    EXPECT_EQ(read.URL(0), "10%2C20");
    EXPECT_EQ(read.URL(1), "");
    EXPECT_EQ(read.DefaultURL, "dir\\");

    // In CERN a polygon's URL follows its points: a leading "(" would start one more.
    MapModel poly;
    HotSpot triangle;
    triangle.Kind = HotSpotKind::Polygon;
    triangle.Coords = {1, 2, 3, 4, 5, 6};
    triangle.LastCoord = 5;
    triangle.URL = "(7,8)";
    poly.HotSpots.push_back(triangle);
    ASSERT_TRUE(WriteMapFile(poly, Path("c.map"), MapType::CERN, "", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("c.map")), "poly (1,2) (3,4) (5,6) %287,8)\r\n");
    ASSERT_TRUE(ReadMapFile(read, Path("c.map"), 'c', "").ok());
    ASSERT_EQ(read.HotSpots.size(), 1u);
    EXPECT_EQ(read.HotSpots[0].LastCoord, 5);
    EXPECT_EQ(read.URL(0), "%287,8)");
    // A URL that starts with "(" and no point stays as it is.
    poly.HotSpots[0].URL = "(a)=(7,8)";
    ASSERT_TRUE(WriteMapFile(poly, Path("c.map"), MapType::CERN, "", kPicture).ok);
    EXPECT_EQ(ReadBytes(Path("c.map")), "poly (1,2) (3,4) (5,6) (a)=(7,8)\r\n");
    ASSERT_TRUE(ReadMapFile(read, Path("c.map"), 'c', "").ok());
    EXPECT_EQ(read.URL(0), "(a)=(7,8)");
}

}  // namespace
}  // namespace quorvel
