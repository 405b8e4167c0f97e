// The pixels a click can reach, against a brute-force oracle that asks the
// editor's own hit test at every pixel: on random maps of every kind (self-
// crossing and touching polygons, tiny and huge circles, swapped corners,
// shapes past the picture's edges), with and without the picture's size.
#include "editing/hotspot_reach.h"

#include <gtest/gtest.h>

#include <random>

#include "editing/hit_testing.h"
#include "editing/hotspot_rows.h"

namespace quorvel {
namespace {

// Deterministic numbers from a seed, the same with every standard library.
class Numbers {
public:
    explicit Numbers(unsigned seed) : engine_(seed) {}
    int Between(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<unsigned>(hi - lo + 1)); }

private:
    std::mt19937 engine_;
};

HotSpot RandomHotSpot(Numbers& n, PictureSize size) {
    HotSpot h;
    const int kind = n.Between(0, 9);
    // Values reach a little past every edge of the picture.
    auto x = [&] { return static_cast<std::int16_t>(n.Between(-8, size.width + 8)); };
    auto y = [&] { return static_cast<std::int16_t>(n.Between(-8, size.height + 8)); };
    if (kind < 3) {
        h.Kind = HotSpotKind::Rectangle;
        h.Coords = {x(), y(), x(), y()};
        if (n.Between(0, 3) == 0) h.Coords[2] = static_cast<std::int16_t>(h.Coords[0] + n.Between(-2, 2));
    } else if (kind < 5) {
        h.Kind = HotSpotKind::Circle;
        const std::int16_t cx = x(), cy = y();
        const int r = n.Between(0, 3) == 0 ? n.Between(0, 2) : n.Between(0, size.width / 2);
        h.Coords = {cx, cy, static_cast<std::int16_t>(cx + n.Between(0, r)), static_cast<std::int16_t>(cy + r / 2)};
    } else {
        h.Kind = HotSpotKind::Polygon;
        const int points = n.Between(1, 9);
        h.Coords.clear();
        for (int k = 0; k < points; ++k) {
            // Some polygons snap to a coarse grid, for shared vertices, edges
            // along rows and columns, and crossings exactly on pixels.
            const bool coarse = n.Between(0, 2) == 0;
            h.Coords.push_back(coarse ? static_cast<std::int16_t>(n.Between(-1, size.width / 8 + 1) * 8) : x());
            h.Coords.push_back(coarse ? static_cast<std::int16_t>(n.Between(-1, size.height / 8 + 1) * 8) : y());
        }
        h.LastCoord = static_cast<std::int16_t>(2 * points - 1);
    }
    return h;
}

MapModel RandomMap(unsigned seed, PictureSize size) {
    Numbers n(seed);
    MapModel doc;
    const int count = n.Between(1, 14);
    for (int i = 0; i < count; ++i) doc.HotSpots.push_back(RandomHotSpot(n, size));
    return doc;
}

// Brute force: the first HotSpot containing each pixel of the area is the one
// clicked there; a HotSpot is reachable when it is clicked somewhere.
std::vector<HotSpotReach> OracleReach(const MapModel& doc, PixelBox area) {
    std::vector<bool> contains(doc.HotSpots.size()), clicked(doc.HotSpots.size());
    for (int y = area.Top; y <= area.Bottom; ++y) {
        for (int x = area.Left; x <= area.Right; ++x) {
            bool first = true;
            for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
                if (!HotSpotContains(doc.HotSpots[i], x, y)) continue;
                contains[i] = true;
                if (first) clicked[i] = true;
                first = false;
            }
        }
    }
    std::vector<HotSpotReach> reach;
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) reach.push_back({contains[i], contains[i] && !clicked[i]});
    return reach;
}

void ExpectSameReach(const std::vector<HotSpotReach>& got, const std::vector<HotSpotReach>& expected,
                     unsigned seed) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].HasPixels, expected[i].HasPixels) << "seed " << seed << ", HotSpot " << i;
        EXPECT_EQ(got[i].NeverClickable, expected[i].NeverClickable) << "seed " << seed << ", HotSpot " << i;
    }
}

TEST(HotSpotReachTest, AgreesWithTheHitTestAtEveryPixelOfThePicture) {
    const PictureSize size{48, 36};
    int neverClickable = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        const MapModel doc = RandomMap(seed, size);
        const auto expected = OracleReach(doc, {0, 0, size.width - 1, size.height - 1});
        ExpectSameReach(ComputeReach(doc, size), expected, seed);
        for (const auto& r : expected) neverClickable += r.NeverClickable;
    }
    // The random maps must exercise the rule, not only its absence.
    EXPECT_GT(neverClickable, 40);
}

TEST(HotSpotReachTest, WithoutAPictureEveryPointOfThePlaneCounts) {
    const PictureSize size{40, 30};
    for (unsigned seed = 500; seed <= 700; ++seed) {
        const MapModel doc = RandomMap(seed, size);
        // Everything any HotSpot of these maps can contain (circles reach
        // twice the picture's width from their centre at most).
        const PixelBox plane{-80, -80, size.width + 80, size.height + 80};
        ExpectSameReach(ComputeReach(doc, std::nullopt), OracleReach(doc, plane), seed);
    }
}

TEST(HotSpotRowsTest, RowsAreTheHitTestsPixels) {
    const PictureSize size{48, 36};
    for (unsigned seed = 800; seed <= 900; ++seed) {
        const MapModel doc = RandomMap(seed, size);
        for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
            const HotSpot& h = doc.HotSpots[i];
            const auto box = HitBounds(h);
            HotSpotRows rows(h);
            std::vector<PixelRun> runs;
            for (int y = -60; y <= 100; ++y) {
                rows.Row(y, runs);
                std::vector<PixelRun> expected;
                for (int x = -120; x <= 170; ++x) {
                    if (!HotSpotContains(h, x, y)) continue;
                    ASSERT_TRUE(box && box->Left <= x && x <= box->Right && box->Top <= y && y <= box->Bottom);
                    if (!expected.empty() && expected.back().Last == x - 1) {
                        expected.back().Last = x;
                    } else {
                        expected.push_back({x, x});
                    }
                }
                ASSERT_EQ(runs, expected) << "seed " << seed << ", HotSpot " << i << ", row " << y;
            }
        }
    }
}

TEST(HotSpotReachTest, CoveringNeedsEveryPixelNotJustTheOutline) {
    MapModel doc;
    // Two rectangles that together cover a third exactly, side by side.
    doc.AppendHotSpot(HotSpotKind::Rectangle, {0, 0, 9, 19}, -1);
    doc.AppendHotSpot(HotSpotKind::Rectangle, {10, 0, 20, 19}, -1);
    doc.AppendHotSpot(HotSpotKind::Rectangle, {2, 2, 18, 18}, -1);
    // A ring (a self-crossing polygon with an even-odd hole) does not cover
    // what lies in its hole.
    doc.AppendHotSpot(HotSpotKind::Polygon, {40, 0, 80, 0, 80, 40, 40, 40, 40, 0, 50, 10, 70, 10, 70, 30, 50, 30, 50, 10}, 19);
    doc.AppendHotSpot(HotSpotKind::Rectangle, {55, 15, 65, 25}, -1);
    doc.AppendHotSpot(HotSpotKind::Rectangle, {45, 2, 48, 5}, -1);
    const auto reach = ComputeReach(doc, PictureSize{100, 100});
    EXPECT_FALSE(reach[0].NeverClickable);
    EXPECT_FALSE(reach[1].NeverClickable);
    EXPECT_TRUE(reach[2].NeverClickable);
    EXPECT_FALSE(reach[4].NeverClickable);
    EXPECT_TRUE(reach[5].NeverClickable);
}

}  // namespace
}  // namespace quorvel
