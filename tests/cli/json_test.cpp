// The strict JSON reader: what it accepts, what it refuses and where it says
// the fault is.
#include <gtest/gtest.h>

#include <string>

#include "cli/json.h"
#include "cli/test_labels.h"

namespace quorvel::cli {
namespace {

// The members are written with "b" ahead of "a", so a reader that sorted them by name would fail
// here. Find looks a member up by name and gives a null pointer when there is none.
TEST(CliJsonTest, ReadsEveryKindOfValueInDocumentOrder) {
    const auto r = ParseJson(R"( {"b":[true,false,null],"a":-12.5e3,"s":"x"} )");
    ASSERT_TRUE(r.value) << r.error;
    const JsonValue& v = *r.value;
    ASSERT_EQ(v.kind, JsonValue::Kind::Object);
    // The sizes are asserted rather than expected, since the indexing below would otherwise run
    // past the end.
    ASSERT_EQ(v.members.size(), 3u);
    EXPECT_EQ(v.members[0].key, "b");
    EXPECT_EQ(v.members[1].key, "a");
    const JsonValue& b = *v.Find("b");
    ASSERT_EQ(b.items.size(), 3u);
    EXPECT_TRUE(b.items[0].boolean);
    // The kind is checked too, because a false flag alone does not show that the value was a
    // Boolean.
    EXPECT_EQ(b.items[1].kind, JsonValue::Kind::Boolean);
    EXPECT_FALSE(b.items[1].boolean);
    EXPECT_EQ(b.items[2].kind, JsonValue::Kind::Null);
    // Numbers keep their literal, so that the caller decides what it accepts.
    EXPECT_EQ(v.Find("a")->text, "-12.5e3");
    // Strings and numbers share the text field; only kind tells them apart.
    EXPECT_EQ(v.Find("s")->text, "x");
    EXPECT_EQ(v.Find("missing"), nullptr);
}

// The raw literal hands the backslashes to the reader untouched. Hexadecimal digits are taken in
// either case, and a surrogate pair becomes one character: D83D and DE00 give 10000 + 3D * 400 +
// 200 = 1F600 in hexadecimal, which is the four bytes F0 9F 98 80. The last character stands in
// the input unescaped and must come out as the same two bytes as its escaped form.
TEST(CliJsonTest, DecodesEscapesAndKeepsUtf8) {
    const auto r = ParseJson(R"("q\" b\\ s\/ \b\f\n\r\t \u00e9 \u20AC \ud83d\ude00 é")");
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_EQ(r.value->text, "q\" b\\ s/ \b\f\n\r\t \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC3\xA9");
}

// The three bytes of the mark are skipped and do not count as a stray character before the value.
TEST(CliJsonTest, AllowsAByteOrderMarkAtTheStart) {
    const auto r = ParseJson("\xEF\xBB\xBF[1]");
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_EQ(r.value->items.at(0).text, "1");
}

// Lines and columns count from 1. The text is a C string, so a case with a zero byte in it would
// be cut short there.
struct Refused {
    const char* text;
    const char* error;  // a part of the message
    int line;
    int column;
};

// Prints the input text as the name of a failing case instead of the bytes of its pointers.
void PrintTo(const Refused& r, std::ostream* os) { *os << testing::Label(r.text); }

class CliJsonRefusalTest : public ::testing::TestWithParam<Refused> {};

TEST_P(CliJsonRefusalTest, NamesTheFaultAndItsPlace) {
    const Refused& c = GetParam();
    const auto r = ParseJson(c.text);
    ASSERT_FALSE(r.value) << c.text;
    // Only a part has to match, so the rest of the wording is free to change; the position has to
    // match exactly.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_EQ(r.errorPosition.line, c.line) << r.error;
    EXPECT_EQ(r.errorPosition.column, c.column) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliJsonRefusalTest,
    ::testing::Values(Refused{"", "ends where a value was expected", 1, 1},
                      Refused{"[1,]", "where a value was expected", 1, 4},
                      Refused{"{\"a\":1,}", "member name", 1, 8},
                      Refused{"[1 2]", "expected ',' or ']'", 1, 4},
                      Refused{"{\"a\" 1}", "expected ':'", 1, 6},
                      Refused{"{\"a\":1\n,\"a\":2}", "\"a\" is given twice", 2, 2},
                      Refused{"// note\n{}", "unexpected character '/'", 1, 1},
                      Refused{"{'a':1}", "member name", 1, 2},
                      Refused{"[01]", "leading zero", 1, 3},
                      Refused{"[1.]", "decimal point", 1, 4},
                      Refused{"[1e]", "exponent", 1, 4},
                      Refused{"[-]", "'-' must be followed", 1, 3},
                      Refused{"[NaN]", "unexpected character 'N'", 1, 2},
                      Refused{"[tru]", "unknown word", 1, 2},
                      Refused{"{} {}", "after the end", 1, 4},
                      Refused{"\"a\tb\"", "control character", 1, 3},
                      Refused{"\"abc", "ends inside a string", 1, 5},
                      Refused{"\"\\x\"", "unknown escape", 1, 3},
                      Refused{"\"\\u12G4\"", "four hexadecimal digits", 1, 6},
                      Refused{"\"\\ud83d\"", "lone high surrogate", 1, 3},
                      Refused{"\"\\ude00\"", "lone low surrogate", 1, 3},
                      Refused{"\"\xC3\"", "not valid UTF-8", 1, 2},
                      Refused{"\"\xC0\xAF\"", "not valid UTF-8", 1, 2},         // overlong "/"
                      Refused{"\"\xED\xA0\x80\"", "not valid UTF-8", 1, 2},     // a surrogate
                      Refused{"[\"\xC3\xA9\",x]", "unexpected character 'x'", 1, 6}));  // columns count characters

// A reader that recursed without a limit could exhaust the stack on 100000 open brackets. The text
// also ends unfinished, so the depth has to be refused before the end is reached.
TEST(CliJsonTest, RefusesNestingBeyondTheLimitWithoutCrashing) {
    const std::string deep(100000, '[');
    const auto r = ParseJson(deep);
    ASSERT_FALSE(r.value);
    EXPECT_NE(r.error.find("nested too deeply"), std::string::npos);
}

// Among many members, a name given twice is still found, wherever the two
// stand, and the second is the one reported.
TEST(CliJsonTest, RefusesANameGivenTwiceAmongManyMembers) {
    std::string text = "{";
    for (int i = 0; i < 50000; ++i) text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",\n";
    const auto many = ParseJson(text + "\"last\":0}");
    ASSERT_TRUE(many.value) << many.error;
    EXPECT_EQ(many.value->members.size(), 50001u);
    // The first, a middle and the last member, so that a check against neighbours alone would not
    // pass.
    for (const std::string twice : {"m0", "m25000", "m49999"}) {
        const auto r = ParseJson(text + "\"" + twice + "\":0}");
        ASSERT_FALSE(r.value) << twice;
        EXPECT_EQ(r.error, "the member \"" + twice + "\" is given twice");
        EXPECT_EQ(r.errorPosition.line, 50001);
        EXPECT_EQ(r.errorPosition.column, 1);
    }
    // The same name in two different objects is no repetition.
    EXPECT_TRUE(ParseJson(R"([{"a":1},{"a":2,"b":{"a":3}}])").value);
}

// An array past its limit is refused at its first item too many, while the
// text is read: the broken rest of the text is never reached.
TEST(CliJsonTest, RefusesAnArrayPastItsLimitWhileParsing) {
    // The limit goes by member name. The arrays under "b" and "c" hold three items as well and are
    // accepted.
    const std::vector<JsonArrayLimit> limits{{"a", 2, "more than 2 items"}};
    const auto within = ParseJson(R"({"a":[1,2],"b":[1,2,3],"c":[[1,2,3]]})", limits);
    ASSERT_TRUE(within.value) << within.error;

    const auto over = ParseJson("{\"x\":[{},\n {\"a\":[1,2,3 this is not JSON", limits);
    ASSERT_FALSE(over.value);
    EXPECT_EQ(over.error, "x[1].a: more than 2 items");
    EXPECT_EQ(over.errorPosition.line, 2);
    EXPECT_EQ(over.errorPosition.column, 7);  // the array's "["
}

// The slash, the byte 7F and UTF-8 characters pass through as they are. Control characters without
// a short escape get four digits with capital letters, as 1F shows.
TEST(CliJsonTest, QuotesOnlyWhatMustBeEscaped) {
    EXPECT_EQ(JsonQuote("a\"b\\c/\x01\x1F\n\r\t\b\f\x7F\xC3\xA9"),
              "\"a\\\"b\\\\c/\\u0001\\u001F\\n\\r\\t\\b\\f\x7F\xC3\xA9\"");
}

// Covers the bytes 1 to 127, then one character of two bytes and one of four.
TEST(CliJsonTest, QuotedTextReadsBackUnchanged) {
    std::string all;
    for (int c = 1; c < 128; ++c) all += static_cast<char>(c);
    all += "\xC3\xA9\xF0\x9F\x98\x80";
    const auto r = ParseJson(JsonQuote(all));
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_EQ(r.value->text, all);
}

}  // namespace
}  // namespace quorvel::cli
