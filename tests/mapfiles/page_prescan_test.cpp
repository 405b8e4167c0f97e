// The pre-scan before the HTML parser: the depth it follows is the parser's
// own (never less, or a page could nest deep unseen), and each limit refuses
// the first page past it and lets the one at it pass.
#include "mapfiles/page_prescan.h"

#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <string>

namespace quorvel {
namespace {

// Joins the copies without a separator; a count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The most elements open at once in the parser's tree, the <html>, <head>
// and <body> it always makes left out (the scan does not count them).
std::size_t ParserDepth(const GumboNode* node) {
    // Text, comments and the like have no children to follow and add no depth, so the recursion
    // ends at them.
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT && node->type != GUMBO_NODE_TEMPLATE) {
        return 0;
    }
    // The node's data is a union, so the type decides which member may be read. Elements and
    // templates share v.element; the document has its own.
    const GumboVector& children = node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
    std::size_t deepest = 0;
    for (unsigned i = 0; i < children.length; ++i) {
        deepest = std::max(deepest, ParserDepth(static_cast<const GumboNode*>(children.data[i])));
    }
    // The document test comes first because a document has no v.element.tag to read. The elements
    // left out still pass on the depth of their children: <html><body><div><p> gives 2.
    const bool counted = node->type != GUMBO_NODE_DOCUMENT && node->v.element.tag != GUMBO_TAG_HTML &&
                         node->v.element.tag != GUMBO_TAG_BODY && node->v.element.tag != GUMBO_TAG_HEAD;
    return deepest + (counted ? 1 : 0);
}

// Measures the tree before it is destroyed, and destroys it with the options it was made with,
// since those carry the matching deallocator.
std::size_t ParserDepth(const std::string& page) {
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
    const std::size_t depth = ParserDepth(output->document);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return depth;
}

// A piece of markup to be placed after an opened <body>, with a sentence saying what it exercises.
struct DepthCase {
    const char* what;
    std::string body;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.what; }

// The ids make each <b> different. The HTML parsing rules keep at most three identical formatting
// elements for reopening, so plain <b> tags would not all come back.
std::string DistinctBolds(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "<b id=" + std::to_string(i) + ">";
    return out;
}

// The pages lean on places where counting tags goes wrong: end tags that are implied, as between
// two <li>, slashes that mean nothing on a <div> but do close an SVG <path>, text that only looks
// like tags, and formatting that the parser opens again by itself. An <li> inside a new <ul> does
// not close the outer one, so lists in list items do grow deeper.
const DepthCase kDepths[] = {
    {"nested divs", Repeat("<div>", 300)},
    {"self-closed divs nest in HTML", Repeat("<div/>", 300)},
    {"unclosed paragraphs", Repeat("<p>x", 500)},
    {"a paragraph closed by a div", Repeat("<p><div>", 200)},
    {"unclosed list items", "<ul>" + Repeat("<li>x", 500)},
    {"list items in lists in list items", Repeat("<li><ul>", 200)},
    {"definitions", "<dl>" + Repeat("<dt>a<dd>b", 300)},
    {"definitions in definitions", Repeat("<dl><dd>", 200)},
    {"options", "<select>" + Repeat("<option>x", 500)},
    {"links", Repeat("<a href=x>y", 500)},
    {"unclosed bold", Repeat("<b>", 300)},
    {"formatting of every kind", Repeat("<b><i><u>", 100)},
    {"unclosed fonts", Repeat("<font size=2>x", 300)},
    {"fonts closed with their cell", "<table><tr>" + Repeat("<td><font face=a>x</td>", 500) + "</table>"},
    {"rows and cells", "<table>" + Repeat("<tr><td>x", 500) + "</table>"},
    {"cells without rows", "<table>" + Repeat("<td>x", 300)},
    {"tables in cells", Repeat("<table><tr><td>", 100)},
    {"bold in a table", "<table>" + Repeat("<b>x", 300)},
    {"headings", Repeat("<h1>a<h2>b", 300)},
    {"buttons", Repeat("<button>", 300)},
    {"no-breaks", Repeat("<nobr>x", 300)},
    {"SVG paths", "<svg>" + Repeat("<path d=\"M0 0\"/>", 500) + "</svg>"},
    {"SVG groups", "<svg>" + Repeat("<g>", 300)},
    {"MathML", "<math>" + Repeat("<mi>x</mi>", 300) + "</math>"},
    {"tags in a script are text", "<script>" + Repeat("<div>", 2000) + "</script><div>"},
    {"tags in a comment are text", "<!--" + Repeat("<div>", 2000) + "-->"},
    {"tags in a title and a textarea are text", "<title>" + Repeat("<b>", 2000) + "</title><textarea>" +
                                                    Repeat("<b>", 2000) + "</textarea><b>"},
    {"noscript content is read as markup", "<noscript>" + Repeat("<div>", 200) + "</noscript>"},
    {"end tags of elements not open", Repeat("<div>", 200) + Repeat("</span>", 2000)},
    {"bold opened again after each closed div", "<div><b id=x>" + [] {
         std::string out;
         // </div> closes the bold inside it, but the "x" after it makes the parser open that bold
         // again outside the div. The next div then starts inside it, so each round leaves the
         // tree one element deeper.
         for (int i = 0; i < 300; ++i) out += "<div><b id=" + std::to_string(i) + "></div>x";
         return out;
     }()},
    {"bold opened again in each div", "<div>" + DistinctBolds(50) + "</div>" + Repeat("<div>x</div>", 100)},
    {"an unclosed font in each paragraph", Repeat("<p><font face=\"Arial\">x", 2000)},
    {"an unclosed bold in each list item", "<ul>" + Repeat("<li><b>x", 2000)},
    {"formatting closed with an object", Repeat("<object><b>x</object>y", 200)},
    {"a paragraph in each button", Repeat("<button><p>x", 200)},
    {"attribute values with tags and quotes", Repeat("<div title='<p>' data-x=\"a>b\" x=<i>", 200)},
};

class ScanDepth : public ::testing::TestWithParam<DepthCase> {};

// Compares the scan's depth with that of the tree Gumbo really builds from the same text, allowing
// a small margin on either side.
TEST_P(ScanDepth, FollowsTheParser) {
    const std::string page = "<!DOCTYPE html><body>" + GetParam().body;
    const PageScan scan = ScanPage(page);
    // A refused page would make the depths below meaningless, so the test stops here. The refusal
    // is dereferenced only when this check fails, which is when it holds a text.
    ASSERT_FALSE(scan.refusal) << *scan.refusal;
    const std::size_t parser = ParserDepth(page);
    // A void or self-closed element at the bottom of the tree opens nothing.
    EXPECT_GE(scan.deepest + 1, parser) << "the scan counts fewer open elements than the parser builds";
    // Together with the check above this leaves a narrow window: for a parser depth of 300 the
    // scan may say 299 to 302.
    EXPECT_LE(scan.deepest, parser + 2) << "the scan counts elements the parser closes";
}

// The descriptions hold blanks, which a test name may not, so the index names the case and PrintTo
// supplies the words. A case inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Pages, ScanDepth, ::testing::ValuesIn(kDepths),
                         [](const ::testing::TestParamInfo<DepthCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ScanPage, RefusesNestingDeeperThanTheLimitAndNamesTheLine) {
    const std::string atLimit = "<!DOCTYPE html>\n<body>\n" + Repeat("<div>", static_cast<int>(kMaxPageNesting));
    EXPECT_FALSE(ScanPage(atLimit).refusal);
    const PageScan deeper = ScanPage(atLimit + "\n<span>");
    ASSERT_TRUE(deeper.refusal);
    EXPECT_EQ(*deeper.refusal, "the page nests elements more than 1024 deep (line 4)");
}

TEST(ScanPage, RefusesATagWithMoreAttributesThanTheLimit) {
    std::string tag = "<area shape=\"default\"";
    // The shape attribute is the first, so counting from 1 adds 255 more and makes 256. The names
    // repeat, with and without values, and each one still counts.
    for (std::size_t i = 1; i < kMaxTagAttributes; ++i) tag += i % 2 ? " href" : " x=1";
    EXPECT_FALSE(ScanPage("<map name=m>" + tag + ">").refusal);
    const PageScan more = ScanPage("<map name=m>\n\n" + tag + " x>");
    ASSERT_TRUE(more.refusal);
    EXPECT_EQ(*more.refusal, "a tag has more than 256 attributes (line 3)");
    // What stands in quotes is one value, whatever it holds.
    EXPECT_FALSE(ScanPage("<a title=\"" + Repeat(" x=1", 1000) + "\">").refusal);
}

TEST(ScanPage, RefusesMoreTagsThanTheLimitAndMoreElementsBuiltFromThem) {
    PageLimits limits;
    // Only this limit is lowered; the others keep their defaults. It caps both the tags read and
    // the elements the parser would build from them, as the two messages show.
    limits.tokens = 100;
    EXPECT_FALSE(ScanPage(Repeat("<br>", 100), limits).refusal);
    const PageScan tags = ScanPage(Repeat("<br>", 101), limits);
    ASSERT_TRUE(tags.refusal);
    EXPECT_EQ(*tags.refusal, "the page has more than 100 tags, comments and doctypes (line 1)");
    // 10 bold elements opened again in each of 20 divs: few tags, many elements.
    const PageScan rebuilt = ScanPage("<div>" + DistinctBolds(10) + "</div>" + Repeat("<div>x</div>", 20), limits);
    // The page has 1 + 10 + 1 + 40 = 52 tags, well within 100, so only the elements can be at
    // fault: 1 + 10 + 20 divs + 20 times 10 reopened bolds make 231.
    ASSERT_TRUE(rebuilt.refusal);
    EXPECT_EQ(*rebuilt.refusal, "the parser would build more than 100 elements from the page (line 1)");
}

// Text is no token but does become a node, while an end tag is a token and builds nothing; the two
// counts therefore differ and need separate checks.
TEST(ScanPage, CountsWhatTheParsersMemoryFollows) {
    const PageScan scan = ScanPage("<!DOCTYPE html><!-- c --><p class=a id=b>text<br>more</p>");
    EXPECT_EQ(scan.tokens, 5u);      // doctype, comment, <p>, <br>, </p>
    EXPECT_EQ(scan.attributes, 2u);
    EXPECT_EQ(scan.nodes, 6u);       // doctype, comment, p, br and two runs of text
    // Only the <p> is ever open, because <br> is void and holds nothing.
    EXPECT_EQ(scan.deepest, 1u);
}

}  // namespace
}  // namespace quorvel
