/*
 * Turns a circle's centre and radius into a second point, by comparing the radius with the room
 * between the centre and the 16-bit limits on each side.
 */
#include "mapfiles/circle_edge.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quorvel {

namespace {

constexpr std::int64_t kLow = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kHigh = std::numeric_limits<std::int16_t>::max();

struct Side {
    std::size_t axis;  // 0 for x, 1 for y
    int direction;     // +1 or -1
};

// Right, left, below, above: the first side with room is taken.
constexpr std::array<Side, 4> kSides{{{0, +1}, {0, -1}, {1, +1}, {1, -1}}};

// Needs more than 16 bits: a centre at x = 32000 has 767 to the right but 64768 to the left.
std::int64_t Room(const HotSpot& circle, Side side) {
    const std::int64_t centre = circle.Value(side.axis);
    return side.direction > 0 ? kHigh - centre : centre - kLow;
}

void PlaceOn(HotSpot& circle, Side side, std::int64_t distance) {
    const std::int64_t cx = circle.Value(0);
    const std::int64_t cy = circle.Value(1);
    const std::int64_t x = side.axis == 0 ? cx + side.direction * distance : cx;
    const std::int64_t y = side.axis == 1 ? cy + side.direction * distance : cy;
    // The casts keep the value only while distance is at most the side's Room, as both calls below
    // ensure.
    circle.SetValue(2, static_cast<std::int16_t>(x));
    circle.SetValue(3, static_cast<std::int16_t>(y));
}

}  // namespace

bool PlaceCircleEdge(HotSpot& circle, std::int64_t radius) {
    radius = std::max<std::int64_t>(radius, 0);
    for (const Side side : kSides) {
        if (radius <= Room(circle, side)) {
            PlaceOn(circle, side, radius);
            return true;
        }
    }
    // Of equal sides the first wins: centre 0,0 with radius 40000 has rooms 32767, 32768, 32767,
    // 32768, so the point goes left to x = -32768.
    const Side widest = *std::max_element(kSides.begin(), kSides.end(), [&circle](Side a, Side b) {
        return Room(circle, a) < Room(circle, b);
    });
    PlaceOn(circle, widest, Room(circle, widest));
    return false;
}

}  // namespace quorvel
