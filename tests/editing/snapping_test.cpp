// The snapping rule: grid points, the vertices and edges of the other
// HotSpots within the reach, which wins, and a point that nothing is near.
#include "editing/snapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/tool_test_support.h"
#include "editing/view_transform.h"

namespace quorvel {
namespace {

using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;

constexpr int kFrontRect = 0;  // index of the rectangle in the map below

// A rectangle (100,100)-(200,160), a triangle, a circle about (400,300) of
// radius 50, a rectangle behind the first one sharing its corner, and a small
// triangle whose vertices lie within one reach of each other.
std::vector<HotSpot> Map() {
    return {MakeRect(100, 100, 200, 160), MakePolygon({{300, 100}, {360, 100}, {300, 180}}),
            MakeCircle(400, 300, 450, 300), MakeRect(200, 160, 260, 220),
            MakePolygon({{500, 500}, {506, 500}, {503, 510}})};
}

struct Case {
    std::string name;
    CanvasPoint p;
    SnapRule rule;
    Snapped expected;
    int skipped = kNotFound;
};

SnapRule Grid(int size) { return {true, size, false, 2}; }
SnapRule HotSpots(int reach) { return {false, 10, true, reach}; }
SnapRule Both(int size, int reach) { return {true, size, true, reach}; }

TEST(SnappingTest, EachCaseSnapsWhereTheRuleSays) {
    const std::vector<Case> cases = {
        {"nothing on: the point itself", {103, 98}, SnapRule{false, 10, false, 2}, {{103, 98}, SnapTarget::None}},
        {"grid: nearest point", {23, 38}, Grid(10), {{20, 40}, SnapTarget::Grid}},
        {"grid: halfway goes to the larger", {25, 15}, Grid(10), {{30, 20}, SnapTarget::Grid}},
        {"grid: size 16", {7, 9}, Grid(16), {{0, 16}, SnapTarget::Grid}},
        {"grid: left of the picture", {-6, -4}, Grid(10), {{-10, 0}, SnapTarget::Grid}},
        {"grid: clamped to the coordinates' range", {32766, 5}, Grid(10), {{32767, 10}, SnapTarget::Grid}},
        {"vertex: rectangle corner", {201, 98}, HotSpots(2), {{200, 100}, SnapTarget::Vertex}},
        {"vertex: rectangle's other corner", {99, 161}, HotSpots(2), {{100, 160}, SnapTarget::Vertex}},
        {"vertex: polygon", {362, 101}, HotSpots(2), {{360, 100}, SnapTarget::Vertex}},
        {"vertex: circle centre", {401, 299}, HotSpots(2), {{400, 300}, SnapTarget::Vertex}},
        {"vertex: within a wider reach, before the edge", {306, 95}, HotSpots(8), {{300, 100}, SnapTarget::Vertex}},
        {"vertex: the nearer of two in reach", {504, 501}, HotSpots(8), {{506, 500}, SnapTarget::Vertex}},
        {"vertex: just out of reach along one axis", {203, 100}, HotSpots(2), {{203, 100}, SnapTarget::None}},
        {"edge: rectangle top", {150, 102}, HotSpots(2), {{150, 100}, SnapTarget::Edge}},
        {"edge: rectangle side", {198, 130}, HotSpots(2), {{200, 130}, SnapTarget::Edge}},
        {"edge: polygon's slanted edge", {331, 141}, HotSpots(2), {{330, 140}, SnapTarget::Edge}},
        {"edge: circle rim", {452, 300}, HotSpots(2), {{450, 300}, SnapTarget::Edge}},
        {"edge: circle rim, inside", {400, 252}, HotSpots(2), {{400, 250}, SnapTarget::Edge}},
        {"edge: out of reach", {150, 103}, HotSpots(2), {{150, 103}, SnapTarget::None}},
        {"vertex wins over a nearer edge", {200, 102}, HotSpots(2), {{200, 100}, SnapTarget::Vertex}},
        {"hotspot wins over the grid", {151, 101}, Both(10, 2), {{151, 100}, SnapTarget::Edge}},
        {"grid where no hotspot is near", {151, 108}, Both(10, 2), {{150, 110}, SnapTarget::Grid}},
        {"nothing near, no grid: unchanged", {10, 10}, HotSpots(8), {{10, 10}, SnapTarget::None}},
        // The reach of two zooms: 2 screen pixels are 8 picture pixels at
        // 25% and none at 400%.
        {"25%: a corner 6 pixels off snaps", {206, 94}, HotSpots(ViewTransform(1).Tolerance().vertex),
         {{200, 100}, SnapTarget::Vertex}},
        {"400%: a corner 1 pixel off does not", {201, 99}, HotSpots(ViewTransform(9).Tolerance().vertex),
         {{201, 99}, SnapTarget::None}},
        {"400%: on the corner it stays", {200, 100}, HotSpots(ViewTransform(9).Tolerance().vertex),
         {{200, 100}, SnapTarget::Vertex}},
        {"100%: a corner 6 pixels off does not", {206, 94}, HotSpots(ViewTransform(5).Tolerance().vertex),
         {{206, 94}, SnapTarget::None}},
        // The HotSpot being edited is not among the others: its own corner
        // (200,100) is ignored, the corner of the one behind it is not.
        {"skipped hotspot's corner ignored", {201, 99}, HotSpots(2), {{201, 99}, SnapTarget::None}, kFrontRect},
        {"skipped: another's corner still counts", {201, 161}, HotSpots(2), {{200, 160}, SnapTarget::Vertex},
         kFrontRect},
    };
    const std::vector<HotSpot> map = Map();
    for (const Case& c : cases) {
        const Snapped got = SnapPoint(c.p, map, c.rule, c.skipped);
        EXPECT_EQ(got.point, c.expected.point) << c.name << ": got " << got.point.x << "," << got.point.y;
        EXPECT_EQ(got.target, c.expected.target) << c.name;
    }
}

TEST(SnappingTest, TheRuleTakesTheGridSettingsAndTheReach) {
    GridSettings settings;
    settings.size = 25;
    settings.snapToGrid = true;
    const SnapRule rule = SnapRuleOf(settings, 3);
    EXPECT_TRUE(rule.toGrid);
    EXPECT_FALSE(rule.toHotSpots);
    EXPECT_EQ(rule.gridSize, 25);
    EXPECT_EQ(rule.reach, 3);
    EXPECT_EQ(SnapPoint({37, 13}, {}, rule).point, (CanvasPoint{25, 25}));
}

TEST(SnappingTest, GridSizesAreKeptWithinTheirRange) {
    GridSettings s;
    s.size = 0;
    EXPECT_EQ(ClampedGridSettings(s).size, kMinGridSize);
    s.size = 100000;
    EXPECT_EQ(ClampedGridSettings(s).size, kMaxGridSize);
    s.size = 12;
    EXPECT_EQ(ClampedGridSettings(s).size, 12);
}

}  // namespace
}  // namespace quorvel
