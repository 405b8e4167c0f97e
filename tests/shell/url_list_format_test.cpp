// urls.lst text: line ends, Ctrl-Z, long lines, and writing back with CR LF.
#include <gtest/gtest.h>

#include "editing/map_model.h"

#include <string>

#include "shell/url_list_format.h"

namespace quorvel {
namespace {

struct ParseCase {
    const char* name;
    std::string text;
    UrlList entries;
};

class ParseUrlListTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseUrlListTest, ReadsTheEntries) { EXPECT_EQ(ParseUrlList(GetParam().text), GetParam().entries); }

// A line end closes an entry and opens none, so "\r\n" gives one empty entry and "a\r\nb" needs no
// final end. CR LF is one end, but LF CR is two. Text before a Ctrl-Z on its line still counts,
// while a Ctrl-Z right after a line end adds nothing. The literals are split after \x1A because a
// following hex digit such as c would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseUrlListTest,
    ::testing::Values(
        ParseCase{"Empty", "", {}},
        ParseCase{"CrLfWithEmptyMiddle", "http://a/\r\n\r\nhttp://c/\r\n", {"http://a/", "", "http://c/"}},
        ParseCase{"LfOnly", "http://a/\n\nhttp://c/\n", {"http://a/", "", "http://c/"}},
        ParseCase{"CrOnly", "http://a/\r\rhttp://c/\r", {"http://a/", "", "http://c/"}},
        ParseCase{"MixedEnds", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        ParseCase{"LfThenCrAreTwoEnds", "a\n\rb", {"a", "", "b"}},
        ParseCase{"NoEndOnLastLine", "a\r\nb", {"a", "b"}},
        ParseCase{"OneEmptyLine", "\r\n", {""}},
        ParseCase{"TwoEmptyLines", "\n\n", {"", ""}},
        ParseCase{"TrailingEmptyLineKept", "a\r\n\r\n", {"a", ""}},
        ParseCase{"CtrlZEndsTheText", std::string("a\r\nb\x1A" "c\r\nd\r\n"), {"a", "b"}},
        ParseCase{"CtrlZAfterLineEnd", std::string("a\r\n\x1A\r\nb\r\n"), {"a"}},
        ParseCase{"CtrlZFirst", std::string("\x1A" "a\r\n"), {}},
        ParseCase{"SpacesKept", " a \r\n\t\r\n", {" a ", "\t"}},
        ParseCase{"Latin1BytesKept", "caf\xe9\r\n", {"caf\xe9"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseUrlList, ALongLineKeepsItsFirst64KiBAndTheNextLineStays) {
    // Nine bytes over the limit: the excess is dropped up to the line end and does not become an
    // entry of its own.
    const std::string longLine = "http://x/" + std::string(kMaxTextBytes, 'a');
    const UrlList entries = ParseUrlList(longLine + "\r\nnext\r\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], longLine.substr(0, kMaxTextBytes));
    EXPECT_EQ(entries[1], "next");
}

TEST(ParseUrlList, LongLinesAreNeverCutInsideACharacter) {
    // The single a puts every two-byte character at an odd offset, so the even limit of 65536
    // falls in the middle of one. The cut then moves back a byte, to a and 32767 whole characters.
    std::string line = "a";
    for (std::size_t i = 0; i < kMaxTextBytes; ++i) line += "\xc3\xa9";  // U+00E9, two bytes each
    const UrlList entries = ParseUrlList(line + "\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], line.substr(0, kMaxTextBytes - 1));  // whole characters only
}

TEST(ParseUrlList, ALineOf300CharactersIsKeptWhole) {
    const std::string line(300, 'b');
    EXPECT_EQ(ParseUrlList(line + "\r\n"), UrlList{line});
}

TEST(SerializeUrlList, EndsEveryEntryWithCrLf) {
    EXPECT_EQ(SerializeUrlList({}), "");
    // One empty entry differs from an empty list, which gives no bytes at all.
    EXPECT_EQ(SerializeUrlList({""}), "\r\n");
    EXPECT_EQ(SerializeUrlList({"a", "", "a"}), "a\r\n\r\na\r\n");
}

TEST(SerializeUrlList, ACrLfFileComesBackByteForByte) {
    // The bytes match only because each line here ends with CR LF; a bare LF would come back as CR
    // LF.
    const std::string file = "http://a/\r\n\r\nhttp://c/\r\n";
    EXPECT_EQ(SerializeUrlList(ParseUrlList(file)), file);
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// The line limit counts lines as ParseUrlList makes entries: CR LF, CR and LF
// alike, nothing after a Ctrl-Z.
TEST(UrlListLineProblem, CountsTheLinesAsTheyBecomeEntries) {
    const std::size_t n = kMaxUrlListLines;
    // A true result means too many lines, and exactly n is still allowed.
    EXPECT_FALSE(UrlListLineProblem(std::string(n, '\n')));
    EXPECT_TRUE(UrlListLineProblem(std::string(n + 1, '\n')));
    EXPECT_FALSE(UrlListLineProblem(std::string(n, '\r')));
    EXPECT_TRUE(UrlListLineProblem(std::string(n + 1, '\r')));
    std::string crlf;
    // Counting CR and LF separately would find 2n ends here and refuse a list that is just at the
    // limit.
    for (std::size_t i = 0; i < n; ++i) crlf += "a\r\n";
    EXPECT_FALSE(UrlListLineProblem(crlf));
    EXPECT_EQ(ParseUrlList(crlf).size(), n);
    // The last line counts even without a line end, so b is line n + 1.
    EXPECT_TRUE(UrlListLineProblem(crlf + "b"));
    EXPECT_FALSE(UrlListLineProblem(crlf + "\x1a" + "b\nc\n"));
}

}  // namespace
}  // namespace quorvel
