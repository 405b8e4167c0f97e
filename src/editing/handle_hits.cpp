/*
 * Tests a press against a HotSpot's handle points in screen pixels, then has HandleAt fill in what
 * the drag moves. Both rely on the same handle order.
 */
#include "editing/handle_hits.h"

#include <cstdint>
#include <vector>

namespace quorvel {
namespace {

bool NearOnScreen(const ViewTransform& view, int p, int handle) {
    const std::int64_t d = view.ToScreen(p) - view.ToScreen(handle);
    return d >= -kHandleScreenReach && d <= kHandleScreenReach;
}

}  // namespace

bool HitShownHandle(const HotSpot& hotSpot, int x, int y, DragHandle& handle, const ViewTransform& view) {
    const std::vector<HandlePoint> points = HandlePoints(hotSpot);
    const auto hits = [&](std::size_t k) {
        return NearOnScreen(view, x, points[k].x) && NearOnScreen(view, y, points[k].y);
    };
    // A rectangle's corners are its even handles.
    const std::size_t step = hotSpot.Kind == HotSpotKind::Rectangle ? 2 : 1;
    // For a rectangle the first pass tries handles 0, 2, 4, 6 and the second 1, 3, 5, 7; other
    // kinds need one pass over them all.
    for (std::size_t first = 0; first < step; ++first)
        for (std::size_t k = first; k < points.size(); k += step)
            if (hits(k)) return HandleAt(hotSpot, k, handle);
    return false;
}

}  // namespace quorvel
