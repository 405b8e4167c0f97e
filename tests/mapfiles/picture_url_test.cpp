// The picture's name as the URL of <img src> and <image href>, and the script
// URLs a link must not carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/map_model.h"
#include "mapfiles/map_source.h"
#include "mapfiles/picture_url.h"
#include "editing/script_url.h"

namespace quorvel {
namespace {

TEST(PictureUrlTest, EncodesWhatABrowserWouldReadOtherwise) {
    struct Case {
        std::string imageName;
        std::string url;
    };
    // Only the part after the last slash or backslash counts. Well-formed UTF-8 stays as it is,
    // while bytes that are not valid UTF-8 are escaped one by one. A percent sign is always
    // escaped, so "a%20b.png" becomes "a%2520b.png" and decodes to the literal file name again.
    const std::vector<Case> cases{
        {"LOGO.GIF", "LOGO.GIF"},
        {"/pics/site-map_2.png", "site-map_2.png"},
        {"C:\\pics\\a.gif", "a.gif"},
        {"a&b.gif", "a&b.gif"},                      // the attribute escaping's job
        {"caf\xc3\xa9 \xe2\x82\xac.png", "caf\xc3\xa9%20\xe2\x82\xac.png"},
        {"a b#c?d.png", "a%20b%23c%3Fd.png"},
        {"100%.png", "100%25.png"},
        {"a%20b.png", "a%2520b.png"},
        {"\ta\nb\r.png", "%09a%0Ab%0D.png"},
        {"x\"<>`{}\x7f.png", "x%22%3C%3E%60%7B%7D%7F.png"},
        {"caf\xe9.png", "caf%E9.png"},               // Latin-1 bytes
        {"\xc0\xaf.png", "%C0%AF.png"},              // overlong
        {"\xed\xa0\x80.png", "%ED%A0%80.png"},       // a surrogate
        {"\xe2\x82.png", "%E2%82.png"},              // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(PictureUrl(c.imageName), c.url) << c.imageName;
}

TEST(PictureUrlTest, TheImgLineOfANewHtmlMapCarriesTheUrl) {
    MapModel doc;
    // Even a model without areas gets its img line, and it is the first one.
    const std::vector<std::string> lines = HtmlLines(doc, "/p/a b#c?d.png", "nav");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "<img src=\"a%20b%23c%3Fd.png\" usemap=\"#nav\">");
    EXPECT_EQ(HtmlLines(doc, "/p/LOGO.GIF", "nav").front(), "<img src=\"LOGO.GIF\" usemap=\"#nav\">");
    // Two steps in order: the URL step turns the quote into %22 and leaves "&" alone, then the
    // attribute escaping makes it "&amp;".
    EXPECT_EQ(HtmlLines(doc, "/p/a&\"b.gif", "nav").front(), "<img src=\"a&amp;%22b.gif\" usemap=\"#nav\">");
}

TEST(ScriptUrlTest, FindsTheSchemeAsABrowserParsesIt) {
    // Browsers drop leading control characters and blanks, and tabs and line breaks anywhere, so
    // "java\tscr\nipt:x" counts as "javascript:x".
    for (const char* url : {"javascript:alert(1)", "JAVASCRIPT:x", " \x01javascript:x", "java\tscr\nipt:x",
                            "vbscript:msgbox", "javascript\r:x"}) {
        EXPECT_TRUE(IsScriptUrl(url)) << url;
    }
    // A blank inside the word is not dropped, and a "/" or "#" before the colon means there is no
    // scheme.
    for (const char* url : {"", "a.htm", "javascript.htm", "/javascript:x", "http://a/javascript:x", "java script:x",
                            "data:text/html,x", "#javascript:x"}) {
        EXPECT_FALSE(IsScriptUrl(url)) << url;
    }
}

}  // namespace
}  // namespace quorvel
