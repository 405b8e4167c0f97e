/*
 * Checks which HotSpot or handle a point picks, and what removing a point does to the map, with
 * expected results worked out by hand. Two tables of named cases drive the parameterized tests:
 * one asks whether a point is inside a single HotSpot, the other which handle it grabs. The
 * remaining tests build small maps, where table order decides between overlapping shapes and
 * shared vertices. Handles and vertices are identified by positions in the flat Coords list, x at
 * even and y at odd indices, so the second vertex is 2. Coordinates and tolerances are in picture
 * pixels.
 */
#include "editing/hit_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/tool_test_support.h"

namespace quorvel {
namespace {

using testing::MakeCircle;
using testing::MakePolygon;
using testing::MakeRect;

struct InsideCase {
    // Becomes the suffix of the generated test's name, so it must be unique within its table and
    // hold just letters, digits and underscores; GoogleTest rejects other names.
    std::string name;
    HotSpot hotSpot;
    int x;
    int y;
    bool inside;
};

// A five-pointed star drawn in one stroke: its middle pentagon is enclosed
// twice, so the even-odd rule leaves it out while the points are in.
HotSpot Pentagram() { return MakePolygon({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}); }

// Two triangles meeting at (5, 5).
HotSpot BowTie() { return MakePolygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}); }

// The vertices (10, 5) and (0, 5) share row 5 with the points tested. A ray going right from (-3,
// 5) meets both, two crossings, so the point is outside; from (2, 5) it meets one and the point is
// inside. Counting a vertex once for each of its two edges would spoil the second result.
HotSpot Diamond() { return MakePolygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}}); }

// LastCoord is the index of the last value, not a count, so a polygon with no values at all has
// -1.
HotSpot WithoutVertices() {
    HotSpot h = MakePolygon({});
    h.LastCoord = -1;
    return h;
}

// A triangle with a stray x value after its last complete pair.
HotSpot TriangleWithStrayValue() {
    // Three vertices fill indices 0 to 5. The extra 99 lands at index 6, and LastCoord has to move
    // there too, or the value would lie past the end of the list and test nothing. Seven values
    // still make three whole pairs.
    HotSpot h = MakePolygon({{0, 0}, {10, 0}, {0, 10}});
    h.Coords.push_back(99);
    h.LastCoord = 6;
    return h;
}

std::vector<InsideCase> InsideCases() {
    const HotSpot square = MakePolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The long side is the line x + y = 10: (5, 5) lies on it and counts as inside, (6, 5) adds up
    // to 11 and is out, (4, 5) adds up to 9 and is in.
    const HotSpot slanted = MakePolygon({{0, 0}, {10, 0}, {0, 10}});
    const HotSpot swapped = MakeRect(50, 40, 10, 20);
    // Circles are stored as a centre and a point on the rim, here giving a radius of 20. The cases
    // below put the edge of the clickable area one pixel further out: distance 21 is in, 22 is
    // out, and the diagonal point (115, 115), about 21.2 away, is out.
    const HotSpot circle20 = MakeCircle(100, 100, 120, 100);
    // Uses the extremes of 16-bit coordinates. The sides are 65535 long, so a product of two
    // differences can reach about 4.29 billion, more than a signed 32-bit integer holds.
    const HotSpot widest = MakePolygon({{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}});
    return {
        {"square_inner_point", square, 5, 5, true},
        {"square_edge", square, 5, 0, true},
        {"square_right_edge", square, 10, 5, true},
        {"square_vertex", square, 10, 10, true},
        {"square_right_of_edge", square, 11, 5, false},
        // The ray runs along the bottom edge through two vertices.
        {"square_left_on_bottom_line", square, -1, 0, false},
        {"slanted_edge_point", slanted, 5, 5, true},
        {"beside_slanted_edge_outside", slanted, 6, 5, false},
        {"beside_slanted_edge_inside", slanted, 4, 5, true},
        // The ray from here passes through the vertex (10, 5): counted once.
        {"diamond_ray_through_vertex", Diamond(), 2, 5, true},
        {"diamond_left_outside", Diamond(), -3, 5, false},
        {"diamond_right_outside", Diamond(), 12, 5, false},
        {"pentagram_middle_is_a_hole", Pentagram(), 50, 50, false},
        {"pentagram_top_point", Pentagram(), 50, 10, true},
        {"pentagram_left_point", Pentagram(), 10, 38, true},
        {"bow_tie_crossing", BowTie(), 5, 5, true},
        {"bow_tie_left_half", BowTie(), 2, 5, true},
        {"bow_tie_right_half", BowTie(), 8, 5, true},
        {"bow_tie_between_halves", BowTie(), 5, 2, false},
        {"no_vertices_contains_nothing", WithoutVertices(), 0, 0, false},
        {"one_vertex_itself", MakePolygon({{7, 7}}), 7, 7, true},
        {"one_vertex_neighbour", MakePolygon({{7, 7}}), 8, 7, false},
        {"two_vertices_on_segment", MakePolygon({{0, 0}, {10, 10}}), 4, 4, true},
        {"two_vertices_off_segment", MakePolygon({{0, 0}, {10, 10}}), 4, 5, false},
        {"stray_value_ignored", TriangleWithStrayValue(), 4, 4, true},
        {"widest_polygon_middle", widest, 0, 0, true},
        {"widest_polygon_corner", widest, 32767, 32767, true},
        {"swapped_rect_first_stored_corner", swapped, 50, 40, true},
        {"swapped_rect_second_stored_corner", swapped, 10, 20, true},
        {"swapped_rect_middle", swapped, 30, 30, true},
        {"swapped_rect_left_of_it", swapped, 9, 30, false},
        {"swapped_rect_below_it", swapped, 30, 41, false},
        {"circle_distance_19", circle20, 119, 100, true},
        {"circle_distance_10", circle20, 110, 100, true},
        {"circle_just_outside_drawn_circle", circle20, 120, 105, true},
        {"circle_hit_area_edge", circle20, 121, 100, true},
        {"circle_hit_area_edge_above", circle20, 100, 79, true},
        {"circle_beyond_hit_area", circle20, 122, 100, false},
        {"circle_diagonal_beyond", circle20, 115, 115, false},
        // Radius about 92680: squares far beyond 32 bits must not wrap.
        {"huge_circle_far_point", MakeCircle(-32768, -32768, 32767, 32767), 32767, 32767, true},
        {"huge_circle_far_outside", MakeCircle(-32768, -32768, 0, 0), 32767, 32767, false},
    };
}

class InsideTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(InsideTest, MatchesTheExpectedSide) {
    const InsideCase& c = GetParam();
    EXPECT_EQ(HotSpotContains(c.hotSpot, c.x, c.y), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Kinds, InsideTest, ::testing::ValuesIn(InsideCases()),
                         [](const auto& info) { return info.param.name; });

// The lower index is in front: (30, 30) lies in both rectangles and gives 0, while (60, 60) lies
// in the second alone.
TEST(FindHotSpotAt, TakesTheFrontMostOfOverlappingHotSpots) {
    MapModel doc;
    doc.AppendHotSpot(MakeRect(0, 0, 50, 50));
    doc.AppendHotSpot(MakeRect(25, 25, 75, 75));
    EXPECT_EQ(FindHotSpotAt(doc, 30, 30), 0);
    EXPECT_EQ(FindHotSpotAt(doc, 60, 60), 1);
    EXPECT_EQ(FindHotSpotAt(doc, 90, 90), kNotFound);
}

TEST(FindHotSpotAt, FindsNothingInAnEmptyTable) {
    const MapModel doc;
    EXPECT_EQ(FindHotSpotAt(doc, 0, 0), kNotFound);
}

// Each axis is compared on its own with a reach of 2, bounds included. That is why (102, 98) is
// near although it is about 2.8 pixels away in a straight line, while 3 pixels off along one axis
// is too far.
TEST(IsNear, IsTheFiveByFiveSquareAroundThePoint) {
    EXPECT_TRUE(IsNear(102, 98, 100, 100));
    EXPECT_TRUE(IsNear(98, 102, 100, 100));
    EXPECT_FALSE(IsNear(103, 100, 100, 100));
    EXPECT_FALSE(IsNear(100, 97, 100, 100));
}

// The values in expected are DragVertex, DragCornerX and DragCornerY, in that order, and each is
// an index into Coords. A rectangle's corner takes its x from index 0 or 2 and its y from 1 or 3,
// so {0, 2, 1} is the corner at the second stored x and the first stored y.
struct HandleCase {
    std::string name;
    HotSpot hotSpot;
    int x;
    int y;
    bool grabbed;
    DragHandle expected;  // only the fields of the kind are compared
};

std::vector<HandleCase> HandleCases() {
    const HotSpot poly = MakePolygon({{50, 50}, {100, 100}, {50, 100}});
    // The top edge runs from x = 10 to x = 60, so its middle handle is at (35, 10). The point (25,
    // 10) is on the edge too, but 10 pixels from that handle and 15 from the corner, and grabs
    // nothing.
    const HotSpot rect = MakeRect(10, 10, 60, 40);
    // A circle is grabbed by its rim, not at its centre. With a radius of 20, distance 17 is 3
    // inside the rim and grabs it; distance 16 is 4 inside and misses.
    const HotSpot circle20 = MakeCircle(100, 100, 120, 100);
    return {
        {"vertex_from_two_pixels_off", poly, 102, 98, true, {2, 0, 1}},
        {"vertex_three_pixels_off", poly, 103, 100, false, {}},
        {"first_vertex", poly, 51, 49, true, {0, 0, 1}},
        // Two vertices in reach: the first in order wins.
        {"first_of_two_close_vertices", MakePolygon({{10, 10}, {12, 10}, {30, 30}}), 11, 10, true, {0, 0, 1}},
        {"rect_corner_60_10", rect, 59, 11, true, {0, 2, 1}},
        {"rect_corner_10_40", rect, 11, 39, true, {0, 0, 3}},
        {"rect_corner_60_40", rect, 62, 42, true, {0, 2, 3}},
        // The middle of an edge moves that edge alone.
        {"rect_edge_middle", rect, 35, 10, true, {0, kHandleFixed, 1}},
        {"rect_beside_edge_middle", rect, 25, 10, false, {}},
        // Stored from (60, 40) to (10, 10): the corner (60, 10) is value 0 with value 3.
        {"swapped_rect_corner", MakeRect(60, 40, 10, 10), 59, 11, true, {0, 0, 3}},
        // Both x values in reach: value 0 is taken.
        {"narrow_rect", MakeRect(10, 10, 12, 40), 11, 11, true, {0, 0, 1}},
        {"circle_distance_19", circle20, 119, 100, true, {}},
        {"circle_distance_10", circle20, 110, 100, false, {}},
        {"circle_about_20_6", circle20, 120, 105, true, {}},
        {"circle_distance_17", circle20, 100, 83, true, {}},
        {"circle_distance_16", circle20, 100, 84, false, {}},
    };
}

class HandleTest : public ::testing::TestWithParam<HandleCase> {};

TEST_P(HandleTest, GrabsTheExpectedHandle) {
    const HandleCase& c = GetParam();
    // The polygon cases expect 0 or 2, so a DragVertex that HitHandle failed to write would show
    // up as -1.
    DragHandle handle{-1, -1, -1};
    ASSERT_EQ(HitHandle(c.hotSpot, c.x, c.y, handle), c.grabbed);
    // After a miss there is no handle to compare. A grabbed circle has no index to check either,
    // so for circles the result of HitHandle is the whole test.
    if (!c.grabbed) return;
    if (c.hotSpot.Kind == HotSpotKind::Polygon) {
        EXPECT_EQ(handle.DragVertex, c.expected.DragVertex);
    }
    if (c.hotSpot.Kind == HotSpotKind::Rectangle) {
        EXPECT_EQ(handle.DragCornerX, c.expected.DragCornerX);
        EXPECT_EQ(handle.DragCornerY, c.expected.DragCornerY);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandleTest, ::testing::ValuesIn(HandleCases()),
                         [](const auto& info) { return info.param.name; });

// The tolerances a zoomed view gives: 400% (the vertex's own pixel, a rim of
// one pixel) and 25% (8 pixels, a rim of 16).
TEST(HitHandle, TakesTheToleranceItIsGiven) {
    const HotSpot poly = MakePolygon({{50, 50}, {100, 100}, {50, 100}});
    const HotSpot rect = MakeRect(10, 10, 60, 40);
    const HotSpot circle20 = MakeCircle(100, 100, 120, 100);
    // The first value is the reach around a vertex or corner, the second the reach around a
    // circle's rim.
    const PickTolerance zoomedIn{0, 1};
    const PickTolerance zoomedOut{8, 16};
    DragHandle handle;
    EXPECT_TRUE(HitHandle(poly, 100, 100, handle, zoomedIn));
    EXPECT_FALSE(HitHandle(poly, 101, 100, handle, zoomedIn));
    EXPECT_TRUE(HitHandle(poly, 108, 92, handle, zoomedOut));
    EXPECT_FALSE(HitHandle(poly, 109, 100, handle, zoomedOut));
    EXPECT_FALSE(HitHandle(rect, 59, 11, handle, zoomedIn));
    // (53, 47) is 7 pixels from the corner (60, 40) on both axes, within the reach of 8. It must
    // be grabbed before the indices are read, hence the ASSERT.
    ASSERT_TRUE(HitHandle(rect, 53, 47, handle, zoomedOut));
    EXPECT_EQ(handle.DragCornerX, 2);
    EXPECT_EQ(handle.DragCornerY, 3);
    EXPECT_TRUE(HitHandle(circle20, 120, 100, handle, zoomedIn));
    // The rim's reach excludes its own limit: 1 pixel inside the rim misses with a reach of 1.
    EXPECT_FALSE(HitHandle(circle20, 119, 100, handle, zoomedIn));
    EXPECT_TRUE(HitHandle(circle20, 105, 100, handle, zoomedOut));  // 15 inside the rim of 16
    EXPECT_FALSE(HitHandle(circle20, 103, 100, handle, zoomedOut));
    MapModel doc;
    doc.AppendHotSpot(poly);
    EXPECT_FALSE(FindVertexNear(doc, 101, 101, zoomedIn).has_value());
    // (106, 106) is 6 pixels from the vertex (100, 100) on both axes, so a reach of 0 leaves the
    // triangle alone and the next call, with 8, still finds it there.
    EXPECT_EQ(RemovePointsAt(doc, 106, 106, zoomedIn), RemovePointsResult::Nothing);
    EXPECT_EQ(RemovePointsAt(doc, 106, 106, zoomedOut), RemovePointsResult::PolygonRemoved);
}

// Two triangles sharing the vertex (100, 100), behind a rectangle whose corner
// is there too.
MapModel SharedVertexMap() {
    // Table order matters here: the rectangle is 0, the polygons are 1 and 2, the circle is 3. The
    // texts "first" and "second" are the polygons' URLs and identify them after a removal has
    // shifted the indices.
    MapModel doc;
    doc.AppendHotSpot(MakeRect(100, 100, 150, 150));
    doc.AppendHotSpot(MakePolygon({{0, 0}, {100, 100}, {0, 100}}, "first"));
    doc.AppendHotSpot(MakePolygon({{100, 100}, {200, 0}, {200, 100}, {150, 120}}, "second"));
    doc.AppendHotSpot(MakeCircle(300, 300, 310, 300));
    return doc;
}

TEST(FindVertexNear, TakesTheLowerIndexOfASharedVertexAndSkipsOtherKinds) {
    const MapModel doc = SharedVertexMap();
    // VertexRef holds the HotSpot's index and the Coords index of the vertex's x. The rectangle at
    // index 0 has a corner at this place as well, but is passed over.
    EXPECT_EQ(FindVertexNear(doc, 101, 99), (VertexRef{1, 2}));
    EXPECT_EQ(FindVertexNear(doc, 199, 1), (VertexRef{2, 2}));
    EXPECT_FALSE(FindVertexNear(doc, 150, 150).has_value());  // a rectangle corner
    EXPECT_FALSE(FindVertexNear(doc, 310, 300).has_value());  // a circle's stored point
}

TEST(RemovePointsAt, TakesOneVertexFromAFourVertexPolygonAndKeepsTheSelection) {
    MapModel doc = SharedVertexMap();
    // Selects a HotSpot other than the one changed. Losing one vertex shifts no table entry, so
    // index 0 still means the same rectangle afterwards.
    doc.SelectedHotSpot = 0;
    EXPECT_EQ(RemovePointsAt(doc, 200, 1), RemovePointsResult::VertexRemoved);
    const HotSpot& h = doc.HotSpots[2];
    // Four vertices end at index 7; without the pair for (200, 0) the last index is 5, and the
    // other three keep their order.
    EXPECT_EQ(h.LastCoord, 5);
    EXPECT_EQ(testing::Vertices(h), (std::vector<CanvasPoint>{{100, 100}, {200, 100}, {150, 120}}));
    EXPECT_EQ(doc.SelectedHotSpot, 0);
    EXPECT_TRUE(doc.MapModified);
}

TEST(RemovePointsAt, RemovesATriangleWholeAndClearsTheSelection) {
    MapModel doc = SharedVertexMap();
    // Selects "second", which is not the one removed but moves from index 2 to 1. A selection left
    // at 2 would then point at the circle.
    doc.SelectedHotSpot = 2;
    EXPECT_EQ(RemovePointsAt(doc, 100, 100), RemovePointsResult::PolygonRemoved);
    ASSERT_EQ(doc.LastHotSpot(), 2);
    // Only the front-most of the two polygons sharing the vertex went.
    EXPECT_EQ(doc.HotSpots[1].URL, "second");
    // "second" also has a vertex at (100, 100); its four points show that one call changes one
    // polygon.
    EXPECT_EQ(PolygonPointCount(doc.HotSpots[1]), 4);
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_TRUE(doc.MapModified);
}

// A miss must also leave MapModified false, so that a click on nothing doesn't mark the map as
// changed. The table is copied beforehand to compare every entry.
TEST(RemovePointsAt, ChangesNothingAwayFromEveryVertex) {
    MapModel doc = SharedVertexMap();
    const auto before = doc.HotSpots;
    EXPECT_EQ(RemovePointsAt(doc, 50, 20), RemovePointsResult::Nothing);
    EXPECT_EQ(doc.HotSpots, before);
    EXPECT_FALSE(doc.MapModified);
}

}  // namespace
}  // namespace quorvel
