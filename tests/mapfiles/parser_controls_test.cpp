// Names and values of a page keep the control characters and noncharacters
// that browsers keep, though the parser reads them as U+FFFD; everything else
// reads as the parser reads it.
#include "mapfiles/parser_controls.h"

#include <gtest/gtest.h>

#include <string>

#include "mapfiles/html_page.h"

namespace quorvel {
namespace {

struct ValueCase {
    const char* what;
    std::string written;  // between the quotes of an attribute value
    std::string read;     // what a browser's DOM holds
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.what; }

class PageValue : public testing::TestWithParam<ValueCase> {};

TEST_P(PageValue, ReadsAsBrowsersKeepIt) {
    const ValueCase& c = GetParam();
    const std::string page = "<p>\x01</p><map name=\"m" + c.written + "\"><area title=\"" + c.written +
                             "\" data-" + c.written + "=\"v\"></map>";
    const HtmlPage html(page);
    ASSERT_EQ(html.Maps().size(), 1u);
    EXPECT_EQ(html.Maps()[0].name, "m" + c.read);
    const auto areas = html.AreasOf(html.Maps()[0]);
    ASSERT_EQ(areas.size(), 1u);
    ASSERT_EQ(areas[0].attributes.size(), 2u);
    EXPECT_EQ(areas[0].attributes[0].Value, c.read);
    // A name is taken as it stands: its references are no references.
    const bool references = c.written.find('&') != std::string::npos;
    EXPECT_EQ(areas[0].attributes[1].Name, "data-" + (references ? c.written : c.read));
}

INSTANTIATE_TEST_SUITE_P(
    Values, PageValue,
    testing::Values(ValueCase{"C0 control", "a\x01z", "a\x01z"},
                    ValueCase{"every C0 control the parser replaces", "\x02\x08\x0b\x0e\x1f", "\x02\x08\x0b\x0e\x1f"},
                    ValueCase{"DEL", "a\x7fz", "a\x7fz"},
                    ValueCase{"C1 control", "a\xc2\x85z", "a\xc2\x85z"},
                    ValueCase{"noncharacters", "\xef\xb7\x90\xef\xbf\xbe\xf0\x9f\xbf\xbf\xf4\x8f\xbf\xbe",
                              "\xef\xb7\x90\xef\xbf\xbe\xf0\x9f\xbf\xbf\xf4\x8f\xbf\xbe"},
                    ValueCase{"tildes, written and as references", "~\x01&#126;\x02&#x7e~", "~\x01~\x02~~"},
                    ValueCase{"a reference that is not one", "&amp;#126;\x01", "&#126;\x01"},
                    ValueCase{"references to controls", "&#1;&#x7f;", "\x01\x7f"},
                    ValueCase{"a NUL, as browsers", std::string("a\0z", 3), "a\xef\xbf\xbdz"},
                    ValueCase{"a byte that is no UTF-8 before a control", "\xff\x01", "\xef\xbf\xbd\x01"},
                    ValueCase{"plain text", "plain", "plain"}));

TEST(ParserControls, HandsThePageItselfWhenNothingIsReplaced) {
    const std::string page = "<p>plain ~ text\t\r\n\f</p>";
    const ParserControls controls(page);
    EXPECT_EQ(controls.ParserText().data(), page.data());
    const std::string masked = "a\x01\xc2\x85z";
    EXPECT_EQ(ParserControls(masked).ParserText(), "a~~~z");
}

}  // namespace
}  // namespace quorvel
