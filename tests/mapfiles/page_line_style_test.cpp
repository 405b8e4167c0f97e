// New maps and areas take the manner of the page's lines where they go: the
// line break the page uses there and the indentation of the tag they follow.
// The page's own lines are never re-flowed.
#include <gtest/gtest.h>

#include <string>

#include "mapfiles/map_writer.h"
#include "mapfiles/page_line_style.h"
#include "mapfiles/reader_scratch.h"
#include "support/byte_files.h"

namespace quorvel {
namespace {

using testing::ReaderScratch;

// Holds one area and leaves the Default URL unset, which is why a new map built from it ends in
// the nohref default area that NewMap lists. Its values equal those of the area already in the
// page of the last line case, so a save there finds that area unchanged and keeps its bytes,
// without a shape attribute.
MapModel OneArea() {
    MapModel doc;
    HotSpot h;
    h.Coords = {1, 2, 3, 4};
    h.URL = "a.htm";
    h.Alt = "A";
    doc.AppendHotSpot(h);
    return doc;
}

// The lines of the new map "m" over p.gif, each begun with `indent` and ended
// with `lineBreak`.
std::string NewMap(const std::string& indent, const std::string& lineBreak) {
    std::string text;
    // These lines are for a map the page does not have yet. The cases whose page already holds a
    // map "m" spell out their result instead, since an update adds neither the image nor a default
    // area.
    for (const char* line : {"<img src=\"p.gif\" usemap=\"#m\">", "<map name=\"m\">",
                             "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\" alt=\"A\">",
                             "<area shape=\"default\" nohref>", "</map>"}) {
        text += indent + line + lineBreak;
    }
    return text;
}

// Both texts are whole files, so a case also fails when a line break or indent outside the new
// lines changes.
struct LineCase {
    const char* what;
    std::string page;
    std::string expected;
    bool secondArea = false;  // the map saved has a second area, 5,6,7,8 to b.htm
};

// Has to stay in the namespace of LineCase, where GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

// In the mixed pages the line of the body tag decides, not the majority: with "\r\n\t<body>\n" the
// new lines start with a tab and end in LF, though the other lines end in CR LF. Where text
// follows the tag on its line, a break is put in before the new lines as well.
const LineCase kLineCases[] = {
    {"LF page, indented body", "<html>\n  <body class=\"x\">\n    <p>x</p>\n  </body>\n</html>\n",
     "<html>\n  <body class=\"x\">\n" + NewMap("  ", "\n") + "    <p>x</p>\n  </body>\n</html>\n"},
    {"CR LF page", "<html>\r\n<body>\r\n<p>x</p>\r\n</body>\r\n</html>\r\n",
     "<html>\r\n<body>\r\n" + NewMap("", "\r\n") + "<p>x</p>\r\n</body>\r\n</html>\r\n"},
    {"mixed page, the body's line ends in LF", "<html>\r\n\t<body>\n<p>x</p>\r\n</html>\r\n",
     "<html>\r\n\t<body>\n" + NewMap("\t", "\n") + "<p>x</p>\r\n</html>\r\n"},
    {"mixed page, the body's line ends in CR LF", "<html>\n<body>\r\n<p>x</p>\n</html>\n",
     "<html>\n<body>\r\n" + NewMap("", "\r\n") + "<p>x</p>\n</html>\n"},
    {"text after the body tag on its line", "<html>\n  <body><p>x</p>\n</body>\n",
     "<html>\n  <body>\n" + NewMap("  ", "\n") + "<p>x</p>\n</body>\n"},
    {"the last line without a break takes the one before", "<html>\n<body>",
     "<html>\n<body>\n" + NewMap("", "\n")},
    {"no line break in the page: CR LF", "<html><body><p>x</p></body></html>",
     "<html><body>\r\n" + NewMap("", "\r\n") + "<p>x</p></body></html>"},
    {"an empty map in an LF page", "<html>\n<body><map name=\"m\"></map>\n</body>\r\n",
     "<html>\n<body><map name=\"m\">\n<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\" alt=\"A\">\n</map>\n"
     "</body>\r\n"},
    {"a new area after an indented one in a CR LF map",
     "<body>\n<map name=\"m\">\r\n    <area coords=\"1,2,3,4\" href=\"a.htm\" alt=\"A\">\r\n</map>\n",
     "<body>\n<map name=\"m\">\r\n    <area coords=\"1,2,3,4\" href=\"a.htm\" alt=\"A\">\r\n"
     "    <area shape=\"rect\" coords=\"5,6,7,8\" href=\"b.htm\">\r\n</map>\n",
     true},
};

class PageLineStyles : public ::testing::TestWithParam<LineCase> {};

TEST_P(PageLineStyles, NewLinesFollowTheLinesAroundThem) {
    const LineCase& c = GetParam();
    ReaderScratch scratch;
    const std::string path = scratch.Write("p.htm", c.page);
    MapModel doc = OneArea();
    // Appended last, so the first HotSpot still pairs with the area in the page and only the
    // second is written.
    if (c.secondArea) {
        HotSpot h;
        h.Coords = {5, 6, 7, 8};
        h.URL = "b.htm";
        doc.AppendHotSpot(h);
    }
    const FileResult saved = InsertMapIntoHtml(doc, path, "m", "p.gif");
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(testing::ReadBytes(path), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLineStyles, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the index stands in for the descriptions with their
                             // spaces and commas.
                             return "Case" + std::to_string(info.index);
                         });

TEST(PageLineStyle, TheBreakAndIndentOfALine) {
    // Offsets: the first break is at 1 and 2, the second line's indent at 3 and 4, "b" at 5, its
    // LF at 6, "c" at 7. The end of the text, 8, is a valid position too.
    const std::string page = "a\r\n  b\nc";
    EXPECT_EQ(LineBreakAround(page, 0), "\r\n");
    EXPECT_EQ(LineBreakAround(page, 4), "\n");
    // The last line has no break of its own and takes the one before it.
    EXPECT_EQ(LineBreakAround(page, 8), "\n");
    EXPECT_EQ(LineBreakAround("abc", 1), "\r\n");
    // Offset 6 is the LF itself, which still belongs to the line it ends.
    EXPECT_EQ(IndentOfLine(page, 6), "  ");
    EXPECT_EQ(IndentOfLine(page, 1), "");
    EXPECT_EQ(IndentOfLine("\t x", 3), "\t ");
}

}  // namespace
}  // namespace quorvel
