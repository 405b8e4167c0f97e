// The escaping of texts printed for a terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/terminal_text.h"

namespace quorvel::cli {
namespace {

TEST(TerminalTextTest, EscapesEveryControlAndBadByteAndKeepsTheRest) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"a.htm", "a.htm"},
        {"page.php?id=5&x=\"y\"", "page.php?id=5&x=\"y\""},
        {"nav\nadmin", "nav\\nadmin"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"\x1b[2J\x1b]0;pwned\x07", "\\x1b[2J\\x1b]0;pwned\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"nav\x01", "nav\\x01"},
        {"del\x7f", "del\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"\xc2\x9b" "31m", "\\u009b31m"},         // CSI as a C1 control
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // UTF-8 stays
        {"caf\xe9", "caf\\xe9"},                  // Latin-1, not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},               // overlong
        {"\xe2\x82", "\\xe2\\x82"},               // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(TerminalText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace quorvel::cli
