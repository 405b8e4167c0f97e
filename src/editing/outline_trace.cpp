#include "editing/outline_trace.h"

#include <array>
#include <cstddef>

namespace quorvel {
namespace {

// The eight neighbours clockwise on the screen (y grows downwards), from east.
constexpr std::array<PixelPoint, 8> kSteps{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr int kWest = 4;

// The region's top-left pixel: the first of its top row.
PixelPoint FirstPixel(const RegionMask& mask) {
    const int y = mask.bounds.Top;
    const std::uint8_t* row = mask.cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width);
    int x = mask.bounds.Left;
    while (row[x] == 0) ++x;
    return {x, y};
}

// The neighbour of `at` where the walk goes next, looking clockwise from the
// outside pixel at `from` (a direction); -1 for a pixel with no neighbour.
int NextStep(const RegionMask& mask, PixelPoint at, int from) {
    for (int k = 0; k < 8; ++k) {
        const int d = (from + k) & 7;
        if (mask.Inside(at.x + kSteps[d].x, at.y + kSteps[d].y)) return d;
    }
    return -1;
}

// Having stepped in direction d, the outside pixel the previous look passed
// last, seen from the new pixel: where the next look starts.
int LookFromAfter(int d) { return (d & 1) ? (d + 5) & 7 : (d + 6) & 7; }

}  // namespace

std::vector<PixelPoint> TraceOuterOutline(const RegionMask& mask) {
    std::vector<PixelPoint> outline;
    if (mask.count == 0) return outline;
    const PixelPoint start = FirstPixel(mask);
    outline.push_back(start);
    // Nothing lies above the top row or left of its first pixel, so the look
    // round the first pixel starts from its west.
    const int firstStep = NextStep(mask, start, kWest);
    if (firstStep < 0) return outline;
    PixelPoint at = start;
    int step = firstStep;
    // The walk is round once it is back at the start about to take its first
    // step again: a start pixel passed on the way (a neck through it) goes on.
    for (;;) {
        at = {at.x + kSteps[step].x, at.y + kSteps[step].y};
        step = NextStep(mask, at, LookFromAfter(step));
        if (at == start && step == firstStep) break;
        outline.push_back(at);
    }
    return outline;
}

}  // namespace quorvel
