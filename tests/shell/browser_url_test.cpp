// The URL a link of a page goes to, as Chromium resolves it (the answers are
// Chromium's, as the agreement test peers_test_mode checks on real pages).
#include "shell/browser_url.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

// Checks how ResolvedLink turns an href and a page's URL into the URL to open, and which base
// MapBaseUrl gives for a map. Each LinkCase runs as its own test against the one page
// /site/page.html and is compared as a string, so the exact escapes count. Two plain tests add an
// invalid page URL and a map before and after it has a file.
struct LinkCase {
    const char* name;
    std::string href;
    const char* resolved;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in LinkCase's namespace;
// without it a failure would dump the struct's raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class BrowserUrlTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(BrowserUrlTest, ResolvedAgainstThePage) {
    const QUrl page = QUrl::fromLocalFile("/site/page.html");
    EXPECT_EQ(ResolvedLink(GetParam().href, page).toStdString(), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Hrefs, BrowserUrlTest,
    ::testing::Values(LinkCase{"relative", "sub/ring.html?x=1#top", "file:///site/sub/ring.html?x=1#top"},
                      LinkCase{"empty_is_the_page", "", "file:///site/page.html"},
                      LinkCase{"blanks_at_the_ends", " padded.html ", "file:///site/padded.html"},
                      LinkCase{"tab_and_line_feed_dropped", "sub/\ttab\n.html", "file:///site/sub/tab.html"},
                      LinkCase{"backslash_in_the_path_only", "sub\\back.html?a\\b", "file:///site/sub/back.html?a\\b"},
                      LinkCase{"blank_in_the_path", "a b.html", "file:///site/a%20b.html"},
                      LinkCase{"query_alone", "?q=2 3&x='y'", "file:///site/page.html?q=2%203&x=%27y%27"},
                      LinkCase{"fragment_alone", "#frag ment`", "file:///site/page.html#frag%20ment%60"},
                      LinkCase{"up_a_folder", "../up.html", "file:///up.html"},
                      LinkCase{"beyond_ascii", "caf\xc3\xa9.html", "file:///site/caf%C3%A9.html"},
                      LinkCase{"other_host", "//otherhost/thin.html", "file://otherhost/thin.html"},
                      LinkCase{"absolute_with_dots", "http://example.com/x/../y", "http://example.com/y"},
                      LinkCase{"script", "javascript:void(0)", "javascript:void(0)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrowserUrlTest, WithoutAPageTheHrefAsTheBrowserReadsIt) {
    // With no base the href stays relative, yet the blank in front and the line feed at the end
    // still go.
    EXPECT_EQ(ResolvedLink(" sub/a.html\n", QUrl()).toStdString(), "sub/a.html");
}

TEST(BrowserUrlTest, TheBaseIsTheMapsFileOnceItHasOne) {
    MapModel doc;
    // While the flag is set the base must be invalid, as is the QUrl() passed in the test above.
    doc.MapUntitled = true;
    EXPECT_FALSE(MapBaseUrl(doc).isValid());
    doc.MapUntitled = false;
    doc.MapFileName = "/site/page.html";
    EXPECT_EQ(MapBaseUrl(doc), QUrl("file:///site/page.html"));
}

}  // namespace
}  // namespace quorvel
