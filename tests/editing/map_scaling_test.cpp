// Scaling a map: the exact factors, the rounding of halves to even, and the
// refusal of results outside the 16-bit range.
#include "editing/map_scaling.h"

#include <gtest/gtest.h>

#include "support/example_map.h"

namespace quorvel {
namespace {

// A factor as typed and the fraction expected for it in lowest terms: "1.25" is 125/100 and so
// 5/4.
struct FactorCase {
    const char* text;
    std::int64_t numerator;
    std::int64_t denominator;
};

TEST(ScaleFactorTest, DecimalsAreExactFractions) {
    const FactorCase cases[] = {
        {"2", 2, 1}, {"0.5", 1, 2}, {".75", 3, 4}, {"1.25", 5, 4}, {"0.3", 3, 10}, {"007", 7, 1}, {"1.", 1, 1},
        {"0.000000001", 1, 1'000'000'000},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScaleFactor(c.text);
        // ASSERT, because the next line dereferences the factor; a failure ends the whole test,
        // not just this round of the loop.
        ASSERT_TRUE(parsed.factor) << c.text << ": " << parsed.problem;
        EXPECT_EQ(*parsed.factor, (ScaleFactor{c.numerator, c.denominator})) << c.text;
    }
    // 37.5 percent is 375/1000, reduced to 3/8.
    EXPECT_EQ(*ParseScalePercentage("37.5").factor, (ScaleFactor{3, 8}));
    EXPECT_EQ(*ParseScalePercentage("200").factor, (ScaleFactor{2, 1}));
    // The old size comes first: going from 400 to 250 is 250/400, or 5/8.
    EXPECT_EQ(FactorBetween(400, 250), (ScaleFactor{5, 8}));
}

TEST(ScaleFactorTest, WhatIsNotAFactorIsRefusedWithAReason) {
    // Three kinds of refusal: text that is not a plain decimal, zero, and numbers with too many
    // digits before or after the point. A sign already fails as text, so "-2" gets the first
    // message and not the one about being above 0. The quoted text appears unchanged, even when
    // empty or starting with a space.
    const std::pair<const char*, const char*> cases[] = {
        {"", "\"\" is not a scale factor"},
        {".", "\".\" is not a scale factor"},
        {"-2", "\"-2\" is not a scale factor"},
        {"+2", "\"+2\" is not a scale factor"},
        {"1e2", "\"1e2\" is not a scale factor"},
        {"1.2.3", "\"1.2.3\" is not a scale factor"},
        {" 2", "\" 2\" is not a scale factor"},
        {"0", "the scale factor must be above 0"},
        {"0.000", "the scale factor must be above 0"},
        {"10000000000000", "\"10000000000000\" is too large"},
        {"0.0000000000001", "\"0.0000000000001\" has too many digits"},
    };
    for (const auto& [text, problem] : cases) {
        const auto parsed = ParseScaleFactor(text);
        EXPECT_FALSE(parsed.factor) << text;
        EXPECT_EQ(parsed.problem, problem) << text;
    }
    // Percentages have their own wording for text that is not a number.
    EXPECT_EQ(ParseScalePercentage("x").problem, "\"x\" is not a percentage");
}

TEST(ScaledValueTest, HalvesGoToTheEvenNeighbourExactly) {
    struct Case {
        std::int64_t value;
        ScaleFactor factor;
        std::int64_t expected;
    };
    // Expected values follow from value * numerator / denominator: 100 * 3 / 8 is 37.5, a tie
    // between 37 and 38, and 38 is even. Negative values mirror positive ones, so -5 / 2 gives -2
    // just as 5 / 2 gives 2.
    const Case cases[] = {
        {5, {1, 2}, 2},      // 2.5
        {7, {1, 2}, 4},      // 3.5
        {-5, {1, 2}, -2},    // -2.5
        {-7, {1, 2}, -4},    // -3.5
        {3, {3, 2}, 4},      // 4.5
        {5, {3, 10}, 2},     // 1.5 exactly, though 5 * 0.3 is 1.4999... in binary
        {15, {3, 10}, 4},    // 4.5
        {11, {1, 3}, 4},     // 3.67
        {10, {1, 3}, 3},     // 3.33
        {-10, {1, 3}, -3},
        {-11, {1, 3}, -4},
        {1, {1, 2}, 0},      // 0.5
        {3, {1, 2}, 2},      // 1.5
        {32767, {1, 1}, 32767},
        {-32768, {5, 8}, -20480},
        {100, {3, 8}, 38},   // 37.5
        {101, {3, 8}, 38},   // 37.875
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaledValue(c.value, c.factor), c.expected)
            << c.value << " * " << c.factor.numerator << "/" << c.factor.denominator;
    }
}

TEST(ScaleMapTest, EveryUsedValueOfEveryKindIsScaled) {
    MapModel doc = testing::ExampleMap();
    // The triangle uses six values, so this puts four behind LastCoord; they must still be 999
    // after the scaling.
    doc.HotSpots[2].Coords.resize(10, 999);  // values past LastCoord mean nothing
    doc.SelectedHotSpot = 1;
    ASSERT_TRUE(ScaleMap(doc, {1, 2}, {1, 2}).ok);
    EXPECT_EQ(doc.HotSpots[0].Coords, (std::vector<std::int16_t>{5, 10, 55, 40}));
    EXPECT_EQ(doc.HotSpots[1].Coords, (std::vector<std::int16_t>{100, 75, 102, 77}));  // 101.5 -> 102, 77 stays
    EXPECT_EQ(doc.HotSpots[2].Coords, (std::vector<std::int16_t>{2, 2, 30, 2, 15, 20, 999, 999, 999, 999}));
    EXPECT_EQ(doc.HotSpots[0].URL, "a.htm");
    EXPECT_EQ(doc.SelectedHotSpot, 1);
    // ScaleMap does not mark the map as modified; a caller that needs the mark has to set it.
    EXPECT_FALSE(doc.MapModified);
}

TEST(ScaleMapTest, XAndYTakeTheirOwnFactors) {
    MapModel doc;
    doc.AppendHotSpot(HotSpotKind::Rectangle, {10, 10, 30, 20}, -1);
    ASSERT_TRUE(ScaleMap(doc, {2, 1}, {1, 2}).ok);
    // Values at even positions are x and are doubled, those at odd positions are y and are halved.
    EXPECT_EQ(doc.HotSpots[0].Coords, (std::vector<std::int16_t>{20, 5, 60, 10}));
}

TEST(ScaleMapTest, AResultBeyondSixteenBitsLeavesTheMapAlone) {
    MapModel doc;
    doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 2, 3, 4}, -1);
    // 16384 * 2 is 32768, one above the largest 16-bit value. The bad value sits in the second
    // entry on purpose: the first one would fit, and must not be left scaled when the second is
    // refused.
    doc.AppendHotSpot(HotSpotKind::Polygon, {10, 10, 20, 16384, 0, 0}, 5);
    const MapModel before = doc;
    const ScaleResult result = ScaleMap(doc, {2, 1}, {2, 1});
    EXPECT_FALSE(result.ok);
    // The message counts HotSpots from 0, so this is the second entry.
    EXPECT_EQ(result.message,
              "HotSpot 1: its y value 16384 would become 32768, outside the range of map values (-32768 to 32767)");
    EXPECT_EQ(doc.HotSpots, before.HotSpots);
    // -16384 * 2 is still in range.
    MapModel low;
    // The range reaches one further below zero than above it: 16384 doubled is refused, but -16384
    // doubled is exactly the lowest value.
    low.AppendHotSpot(HotSpotKind::Circle, {-16384, 0, 0, 0}, -1);
    EXPECT_TRUE(ScaleMap(low, {2, 1}, {2, 1}).ok);
    EXPECT_EQ(low.HotSpots[0].Value(0), -32768);
}

// A selection scaled about the corner of its box: the others stay, the origin
// stays where it is, the refusal names the table's own index.
TEST(ScaleHotSpotsTest, OnlyTheGivenOnesScaleAboutTheOrigin) {
    MapModel doc = testing::ExampleMap();
    const MapModel before = doc;
    // After the indices come the x factor, the y factor and the origin. The origin is the first
    // corner of HotSpot 0, so that corner stays while the other goes to 10 + 2 * 100 = 210 and 20
    // + 60 / 2 = 50. In the triangle a y of 5 becomes 20 - 7.5 = 12.5, which rounds to 12.
    ASSERT_TRUE(ScaleHotSpots(doc, {0, 2}, {2, 1}, {1, 2}, 10, 20).ok);
    EXPECT_EQ(doc.HotSpots[0].Coords, (std::vector<std::int16_t>{10, 20, 210, 50}));  // from 10,20 110,80
    EXPECT_EQ(doc.HotSpots[1], before.HotSpots[1]);
    // (5,5) (60,5) (30,40): x 10 + 2(x - 10), y 20 + (y - 20) / 2, halves to even.
    EXPECT_EQ(doc.HotSpots[2].Coords, (std::vector<std::int16_t>{0, 12, 110, 12, 50, 30}));

    MapModel far = testing::ExampleMap();
    // An x of around 200 times 1000 is far beyond 32767, while y keeps its size, so the refusal
    // has to name x.
    const ScaleResult refused = ScaleHotSpots(far, {1}, {1000, 1}, {1, 1}, 0, 0);
    EXPECT_FALSE(refused.ok);
    // rfind with position 0 matches only at the start of the string, so this tests the beginning
    // of the message and leaves the numbers after it open. The index is 1 although this HotSpot is
    // the first in the list passed in.
    EXPECT_EQ(refused.message.rfind("HotSpot 1: its x value", 0), 0u) << refused.message;
    EXPECT_EQ(far.HotSpots, before.HotSpots);
}

}  // namespace
}  // namespace quorvel
