// Blanks, the cutting of a map file into lines, and the conversion of value
// words.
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

// Checks how map text becomes lines and how words in those lines become numbers. Tables of inputs
// pin the results of CutLines and TextToInt32, and CutLines then serves as the reference for
// LineStream, which must yield the same lines from a file read in blocks. The remaining tests
// cover the set of blank bytes, keyword comparison, the reduction of a number to 16 bits and the
// text of the conversion error.
TEST(MapLines, ExactlySixBytesAreBlanks) {
    const std::string blanks = " \t\n\v\f\r";
    for (int b = 0; b < 256; ++b) {
        const bool blank = blanks.find(static_cast<char>(b)) != std::string::npos;
        EXPECT_EQ(IsBlank(static_cast<unsigned char>(b)), blank) << "byte " << b;
    }
}

struct CutCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

// The lines as Apache's map reader takes them.
TEST(MapLines, CuttingIntoLines) {
    // Inputs with a NUL pass their length, since a string built from the bare literal would stop
    // there. Joining comes before trimming: in "rect a 1,2 \" followed by "3,4" the blank before
    // the backslash ends up inside the line and stays.
    const CutCase cases[] = {
        {"empty", "", {}},
        {"one empty line", "\r\n", {""}},
        {"CR LF and LF end lines", "rect a 1,2 3,4 \r\ndefault b\nlast", {"rect a 1,2 3,4", "default b", "last"}},
        {"empty lines are lines", "a\n\n\nb", {"a", "", "", "b"}},
        {"blanks at both ends dropped", " \t\v\fa b\f\v \r\n", {"a b"}},
        {"a CR inside a line does not end it", "a\rb\r\n", {"a\rb"}},
        {"backslash joins the next line", "rect a 1,2 \\\r\n3,4\r\nnext", {"rect a 1,2 3,4", "next"}},
        {"backslash before LF alone", "a\\\nb\\\nc\nd", {"abc", "d"}},
        {"backslash at the end of the file stays", "a\\", {"a\\"}},
        {"backslash then the end of the file", "a\\\n", {"a"}},
        {"NUL ends the line's text", std::string("rect a\0 1,2 3,4\nnext", 20), {"rect a", "next"}},
        {"NUL keeps a backslash from joining", std::string("a\0\\\nb", 5), {"a", "b"}},
        {"bytes from 128 kept", "caf\xc3\xa9 \xe9\n", {"caf\xc3\xa9 \xe9"}},
    };
    for (const CutCase& c : cases) EXPECT_EQ(CutLines(c.bytes), c.lines) << c.what;
}

// Drains a source by asking More before each Line and calling Next after it. The result holds
// strings of its own, so it stays valid once the source has moved on.
std::vector<std::string> Lines(LineSource& source) {
    std::vector<std::string> out;
    for (; source.More(); source.Next()) out.emplace_back(source.Line());
    return out;
}

// The lines of a file as they are read are the lines of its bytes in memory,
// whatever the blocks the file is read in: line ends, backslashes, NUL and
// long lines across block edges.
TEST(LineStream, GivesTheLinesOfTheBytesInMemoryForEveryBlockSize) {
    // The fixed seed gives the same texts on every run, so the round number in a failure is enough
    // to find its text again.
    std::mt19937 random(12);
    // The NUL is built by count because the literal "\0" would become an empty string. The runs of
    // 300 and 1500 bytes are longer than the 64 and 1021 byte blocks, so one line spans several
    // reads.
    const std::string pieces[] = {" ", "\r\n", "\n", "\r", "\\", std::string(1, '\0'), "rect", "a.htm", "10,20",
                                  "\t", "\v", "\xc3\xa9", std::string(300, 'x'), std::string(1500, 'y')};
    for (int round = 0; round < 60; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
        testing::ReaderScratch scratch;
        const std::string file = scratch.Write("lines.map", text);
        const std::vector<std::string> expected = CutLines(text);
        // With blocks of one byte, every CR LF pair and every backslash with its line end is split
        // between two reads.
        for (const std::size_t block : {1u, 2u, 3u, 7u, 64u, 1021u, 4096u}) {
            FileBytes bytes(file, block);
            LineStream stream(bytes);
            EXPECT_EQ(Lines(stream), expected) << "round " << round << ", blocks of " << block;
            // Checked after the stream is drained, so that a failed read is reported as such.
            EXPECT_FALSE(bytes.Failed());
        }
        LineList list(expected);
        EXPECT_EQ(Lines(list), expected);
    }
}

TEST(MapLines, KeywordComparisonLowerCasesOnlyAsciiLetters) {
    EXPECT_TRUE(IsKeyword("RECT", "rect"));
    EXPECT_TRUE(IsKeyword("Rectangle", "rectangle"));
    EXPECT_FALSE(IsKeyword("rects", "rect"));
    EXPECT_FALSE(IsKeyword("rec", "rect"));
    // The bytes C9 and E9 differ by 0x20, just as "A" and "a" do, so lower-casing by that bit
    // alone would wrongly match them. Each literal is split because the following "C" or "c" would
    // be taken as another hex digit of the escape.
    EXPECT_FALSE(IsKeyword("R\xc9" "CT", "r\xe9" "ct"));
}

// An empty value means that the text must be refused as a whole; no leading part of it is
// converted.
struct ConversionCase {
    std::string text;
    std::optional<std::int32_t> value;
};

TEST(IntegerConversion, SignAndDecimalDigitsInto32Bits) {
    // Both ends of the 32-bit range stand beside the first number past them. Size is judged by
    // value and not by digit count, so 29 digits that are mostly leading zeros still give 12.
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

// Numbers outside the 16-bit range wrap and are not clamped: 70000 - 65536 = 4464, and 32768 -
// 65536 = -32768.
TEST(IntegerConversion, StoredValueIsTheLow16Bits) {
    EXPECT_EQ(Low16Bits(70000), 4464);
    EXPECT_EQ(Low16Bits(-70000), -4464);
    EXPECT_EQ(Low16Bits(32767), 32767);
    EXPECT_EQ(Low16Bits(32768), -32768);
    EXPECT_EQ(Low16Bits(65535), -1);
    EXPECT_EQ(Low16Bits(-5), -5);
    // The lowest 32-bit number has only its top bit set, so its low 16 bits are all zero.
    EXPECT_EQ(Low16Bits(-2147483647 - 1), 0);
}

TEST(IntegerConversion, ErrorMessage) {
    EXPECT_EQ(ConversionErrorMessage("x1"), "'x1' is not a valid integer value");
}

}  // namespace
}  // namespace quorvel
