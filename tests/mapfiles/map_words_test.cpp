// Word characters, number words, the cutting into words and the conversion of
// value words.
#include "mapfiles/map_words.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "editing/map_model.h"
#include "storage/file_bytes.h"
#include "mapfiles/integer_conversion.h"
#include "reader_scratch.h"

namespace quorvel {
namespace {

std::vector<std::string> Words(const WordList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) out.emplace_back(list[i]);
    return out;
}

TEST(MapWords, ExactlyNineBytesSeparateWords) {
    const std::string separators = std::string("\n\r \"(),<=");
    for (int b = 0; b < 256; ++b) {
        const bool separator = separators.find(static_cast<char>(b)) != std::string::npos;
        EXPECT_EQ(IsWordChar(static_cast<unsigned char>(b)), !separator) << "byte " << b;
    }
}

struct NumberWordCase {
    std::string word;
    bool number;
};

TEST(MapWords, NumberWords) {
    const NumberWordCase cases[] = {
        {"12", true}, {"0", true}, {"007", true}, {"99999999999", true}, {"-12", false}, {"+3", false},
        {"1.5", false}, {"", false}, {"12a", false}, {"a12", false}, {"1 2", true}, {"\t1", false},
    };
    for (const NumberWordCase& c : cases) EXPECT_EQ(IsNumberWord(c.word), c.number) << "'" << c.word << "'";
}

struct CutCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> words;
};

TEST(MapWords, CuttingIntoWords) {
    const CutCase cases[] = {
        {"empty", "", {}},
        {"separators only", "\r\n (),<=\"", {}},
        {"NCSA line", "rect docs/a.htm 10,20 110,80 \r\n", {"rect", "docs/a.htm", "10", "20", "110", "80"}},
        {"CERN line", "circle (200,150) 5 b.htm", {"circle", "200", "150", "5", "b.htm"}},
        {"area line", "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\">",
         {"area", "shape", "rect", "coords", "1", "2", "3", "4", "href", "a.htm", ">"}},
        {"greater-than inside a word", "href=a.htm>", {"href", "a.htm>"}},
        {"tab is a word character", "rect\ta.htm", {"rect\ta.htm"}},
        {"last word without line end", "110,80", {"110", "80"}},
        {"bytes from 128 are word characters", "\xe9t\xe9 caf\xc3\xa9", {"\xe9t\xe9", "caf\xc3\xa9"}},
        {"NUL is a word character", std::string("a\0b c", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const CutCase& c : cases) EXPECT_EQ(Words(CutWords(c.bytes)), c.words) << c.what;
}

// A word keeps its first 64 KiB; the rest of the run is dropped, and the next
// word is not affected. A character of several bytes is never cut.
TEST(MapWords, LongWordsKeepTheirFirst64KiB) {
    const std::string longAscii(kMaxTextBytes + 300, 'x');
    std::string longUtf8 = "a";
    for (std::size_t i = 0; i < kMaxTextBytes; ++i) longUtf8 += "\xc3\xa9";
    const std::string text = std::string(300, 'w') + " " + longAscii + " " + longUtf8 + " next";
    const std::vector<std::string> words = Words(CutWords(text));
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0], std::string(300, 'w'));
    EXPECT_EQ(words[1], std::string(kMaxTextBytes, 'x'));
    EXPECT_EQ(words[2], longUtf8.substr(0, kMaxTextBytes - 1));
    EXPECT_EQ(words[3], "next");
}

std::vector<std::string> Words(WordStream& stream) {
    std::vector<std::string> out;
    for (; stream.More(); stream.Next()) out.emplace_back(stream.Word());
    return out;
}

// The words of a file as they are read are the words of its bytes in memory,
// whatever the blocks the file is read in and wherever the stretch begins and
// ends: words and long runs across block edges, runs of more than 1020 bytes
// (the most a kept word can take), characters of several bytes at the cut.
TEST(WordStream, GivesTheWordsOfTheBytesInMemoryForEveryBlockSize) {
    std::mt19937 random(12);
    const std::string pieces[] = {" ", "\r\n", "(", ")", ",", "=", "<", "\"", "rect", "a.htm", "10", "\t", ">",
                                  "\xc3\xa9", std::string(300, 'x'), std::string(1500, 'y'), "\xe2\x82\xac"};
    for (int round = 0; round < 40; ++round) {
        std::string text;
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
        if (round % 5 == 0) text += std::string(500, '\xc3').substr(0, 1) + std::string(1100, 'z');
        testing::ReaderScratch scratch;
        const std::string file = scratch.Write("words.map", text);
        const std::int64_t size = static_cast<std::int64_t>(text.size());
        const std::int64_t begin = round % 3 == 0 ? 0 : static_cast<std::int64_t>(random() % text.size());
        const std::int64_t end = round % 2 == 0 ? -1 : begin + static_cast<std::int64_t>(random() % (size - begin + 1));
        const std::string_view stretch = std::string_view(text).substr(
            static_cast<std::size_t>(begin), end < 0 ? std::string_view::npos : static_cast<std::size_t>(end - begin));
        const std::vector<std::string> expected = Words(CutWords(stretch));
        for (const std::size_t block : {1u, 2u, 3u, 7u, 64u, 1021u, 4096u}) {
            FileBytes bytes(file, block);
            WordStream stream(bytes, begin, end);
            EXPECT_EQ(Words(stream), expected) << "round " << round << ", blocks of " << block;
            EXPECT_FALSE(bytes.Failed());
        }
    }
}

TEST(MapWords, KeywordComparisonLowerCasesOnlyAsciiLetters) {
    EXPECT_TRUE(IsKeyword("RECT", "rect"));
    EXPECT_TRUE(IsKeyword("Rectangle", "rectangle"));
    EXPECT_FALSE(IsKeyword("rects", "rect"));
    EXPECT_FALSE(IsKeyword("rec", "rect"));
    EXPECT_FALSE(IsKeyword("R\xc9" "CT", "r\xe9" "ct"));
    EXPECT_EQ(LowerAscii("Index.HTM\xc9"), "index.htm\xc9");
}

struct ConversionCase {
    std::string text;
    std::optional<std::int32_t> value;
};

TEST(IntegerConversion, SignAndDecimalDigitsInto32Bits) {
    const ConversionCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-5", -5},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"00000000000000000000000000012", 12},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"0x1F", std::nullopt},
        {"$1F", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"\t1", std::nullopt},
        {"x", std::nullopt},
    };
    for (const ConversionCase& c : cases) EXPECT_EQ(TextToInt32(c.text), c.value) << "'" << c.text << "'";
}

TEST(IntegerConversion, StoredValueIsTheLow16Bits) {
    EXPECT_EQ(Low16Bits(70000), 4464);
    EXPECT_EQ(Low16Bits(-70000), -4464);
    EXPECT_EQ(Low16Bits(32767), 32767);
    EXPECT_EQ(Low16Bits(32768), -32768);
    EXPECT_EQ(Low16Bits(65535), -1);
    EXPECT_EQ(Low16Bits(-5), -5);
    EXPECT_EQ(Low16Bits(-2147483647 - 1), 0);
}

TEST(IntegerConversion, ErrorMessage) {
    EXPECT_EQ(ConversionErrorMessage("x1"), "'x1' is not a valid integer value");
}

}  // namespace
}  // namespace quorvel
