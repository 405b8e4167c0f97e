// The fast scan for the places where a match may start stops exactly where the
// byte-at-a-time test says, for filters of every shape.
#include "mapfiles/start_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quorvel::text_match {
namespace {

std::size_t ByteAtATime(std::string_view block, std::size_t from, const StartFilter& filter) {
    for (std::size_t i = from; i < block.size(); ++i) {
        if (MayStartAt(block, i, filter)) return i;
    }
    return std::string_view::npos;
}

TEST(StartScan, StopsWhereTheByteTestSays) {
    std::mt19937 rng(99);
    const std::string alphabet = "<<(()) aAmMhHpP\"=\x80\xff\x0f";
    const auto someByte = [&] { return static_cast<unsigned char>(alphabet[rng() % alphabet.size()]); };
    const auto someClass = [&] { return UpperCaseClass(UpperAscii(someByte())); };
    for (int round = 0; round < 3000; ++round) {
        StartFilter filter;
        filter.first = someClass();
        const std::size_t nextCount = rng() % (StartFilter::kMaxNext + 1);
        for (std::size_t k = 0; k < nextCount; ++k) filter.AddNext(someClass());
        filter.hasLone = rng() % 2 == 0;
        filter.lone = someByte();
        std::string block(rng() % 200, ' ');
        for (char& c : block) c = static_cast<char>(someByte());
        const StartScanner scanner(filter);
        for (std::size_t from = 0; from <= block.size(); from += 1 + rng() % 40) {
            ASSERT_EQ(scanner.Find(block, from), ByteAtATime(block, from, filter))
                << "round " << round << ", from " << from;
        }
    }
}

TEST(StartScan, LetterClassesTakeBothCasesOnly) {
    const ByteClass m = UpperCaseClass('M');
    for (int b = 0; b < 256; ++b) EXPECT_EQ(m.Has(static_cast<unsigned char>(b)), b == 'M' || b == 'm') << b;
    const ByteClass lt = UpperCaseClass('<');
    for (int b = 0; b < 256; ++b) EXPECT_EQ(lt.Has(static_cast<unsigned char>(b)), b == '<') << b;
}

// The byte at the end of a block cannot be judged by its follower, which the
// block does not hold: the scan stops there and lets the search look further.
TEST(StartScan, LastByteOfTheBlockIsAlwaysAStop) {
    StartFilter filter;
    filter.first = UpperCaseClass('<');
    filter.AddNext(UpperCaseClass('M'));
    const std::string block = std::string(40, 'x') + "<x<";
    EXPECT_EQ(StartScanner(filter).Find(block, 0), block.size() - 1);
}

}  // namespace
}  // namespace quorvel::text_match
