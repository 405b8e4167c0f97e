// The editor's own notices of the map file commands.
#include <gtest/gtest.h>

#include "shell/map_file_notices.h"

namespace quorvel {
namespace {

// Zero counts give an empty string. Otherwise each non-zero count adds its own phrase with a
// singular or plural noun, and the phrases share one closing verb. So {1, 0} ends in "was left
// out", while {3, 1} joins "3 HotSpots and 1 polygon value" and ends in "were".
TEST(ReadLossWarningTest, SaysHowMuchWasLeftOut) {
    const struct {
        int hotSpots;
        int values;
        const char* expected;
    } cases[] = {
        {0, 0, ""},
        {1, 0, "The map in m.map holds more than the editor can keep: 1 HotSpot was left out."},
        {0, 2, "The map in m.map holds more than the editor can keep: 2 polygon values were left out."},
        {3, 1, "The map in m.map holds more than the editor can keep: 3 HotSpots and 1 polygon value were left out."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadLossWarning("m.map", c.hotSpots, c.values), c.expected) << c.hotSpots << "/" << c.values;
    }
}

// Unlike the loss warning, the two parts keep separate verbs: {3, 1} reads "3 coordinates were
// not" and then "1 coordinate was beyond". The limits in the text are those of std::int16_t.
TEST(ReadAdjustmentWarningTest, SaysHowManyCoordinatesWereRoundedAndHeld) {
    const struct {
        int rounded;
        int clamped;
        const char* expected;
    } cases[] = {
        {0, 0, ""},
        {1, 0,
         "The map in p.htm holds coordinates the editor cannot keep as they are: 1 coordinate was not whole pixels "
         "and rounded to the nearest."},
        {0, 2,
         "The map in p.htm holds coordinates the editor cannot keep as they are: 2 coordinates were beyond -32768 "
         "to 32767 and held at the nearer end."},
        {3, 1,
         "The map in p.htm holds coordinates the editor cannot keep as they are: 3 coordinates were not whole "
         "pixels and rounded to the nearest, and 1 coordinate was beyond -32768 to 32767 and held at the nearer "
         "end."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAdjustmentWarning("p.htm", c.rounded, c.clamped), c.expected) << c.rounded << "/" << c.clamped;
    }
}

// Two values make one point, and the boundary lies between 100 and 101 points, so exactly 100 is
// still not long.
TEST(LongNcsaPolygonTest, CountsPointsOfPolygonsOnly) {
    const struct {
        HotSpotKind kind;
        int values;
        bool longOne;
    } cases[] = {
        {HotSpotKind::Polygon, 200, false},  // 100 points
        {HotSpotKind::Polygon, 202, true},   // 101 points
        {HotSpotKind::Polygon, 201, false},  // an odd last value makes no point
        {HotSpotKind::Rectangle, 4, false},
    };
    for (const auto& c : cases) {
        MapModel doc;
        std::vector<std::int16_t> values(static_cast<std::size_t>(c.values), 1);
        // The third argument is the index of the last value, not the count: 200 values pass 199.
        doc.AppendHotSpot(c.kind, values, static_cast<std::int16_t>(c.values - 1));
        EXPECT_EQ(HasLongNcsaPolygon(doc), c.longOne) << c.values << " values";
    }
}

// The last value of a rectangle counts as well as the first, since {10, 5, 50, -1} is reported. In
// the odd polygon the pairs are (10, 10) and (40, 3), so the unpaired -60 must not count.
TEST(NegativeNcsaCoordinateTest, LooksAtTheValuesAnNcsaLineHolds) {
    const struct {
        const char* label;
        HotSpotKind kind;
        std::vector<std::int16_t> values;
        bool negative;
    } cases[] = {
        {"rectangle inside", HotSpotKind::Rectangle, {0, 0, 50, 40}, false},
        {"rectangle left of the picture", HotSpotKind::Rectangle, {-10, 5, 50, 40}, true},
        {"rectangle above it", HotSpotKind::Rectangle, {10, 5, 50, -1}, true},
        {"circle centre", HotSpotKind::Circle, {-5, 250, 25, 250}, true},
        {"circle edge point", HotSpotKind::Circle, {5, 5, 5, -20}, true},
        {"polygon", HotSpotKind::Polygon, {10, 10, 40, -3, 60, 30}, true},
        {"polygon's odd last value, never written", HotSpotKind::Polygon, {10, 10, 40, 3, -60}, false},
    };
    for (const auto& c : cases) {
        MapModel doc;
        // A harmless rectangle goes in first, so a check that stopped at the first HotSpot would
        // miss the negative cases.
        doc.AppendHotSpot(HotSpotKind::Rectangle, {1, 1, 2, 2}, 3);
        doc.AppendHotSpot(c.kind, c.values, static_cast<std::int16_t>(c.values.size() - 1));
        EXPECT_EQ(HasNegativeNcsaCoordinate(doc), c.negative) << c.label;
    }
}

}  // namespace
}  // namespace quorvel
