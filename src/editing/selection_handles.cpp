#include "editing/selection_handles.h"

#include <algorithm>

#include "editing/hit_testing.h"
#include "editing/outline_stamp.h"
#include "editing/zoomed_view.h"

namespace quorvel {
namespace {

// The square about `centre`, clipped to the image: its border dark, its
// middle light. Written straight into the pixels, as a selection of thousands
// has hundreds of thousands of handles.
void StampHandle(const Rgb32Pixels& shown, QPoint centre) {
    const int r = kHandleScreenReach;
    const int left = std::max(centre.x() - r, 0);
    const int right = std::min(centre.x() + r, shown.size.width() - 1);
    const int top = std::max(centre.y() - r, 0);
    const int bottom = std::min(centre.y() + r, shown.size.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown.bits + y * shown.bytesPerLine);
        const bool edgeRow = y == centre.y() - r || y == centre.y() + r;
        for (int x = left; x <= right; ++x) {
            const bool edge = edgeRow || x == centre.x() - r || x == centre.x() + r;
            row[x] = edge ? kHandleDark : kHandleLight;
        }
    }
}

}  // namespace

std::vector<QPoint> HandlesInView(const HotSpot& hotSpot, const ViewTransform& view, QPoint origin) {
    // At the screen pixels of the handle points, where a press grabs them.
    std::vector<QPoint> points;
    for (const HandlePoint& p : HandlePoints(hotSpot)) points.push_back(PointInView(view, origin, p.x, p.y));
    return points;
}

void DrawSelectionHandles(QImage& shown, const std::vector<HotSpot>& hotSpots, const std::vector<int>& members,
                          const ViewTransform& view, QPoint origin) {
    if (shown.isNull() || shown.format() != QImage::Format_RGB32) return;
    const QRect reach = shown.rect().adjusted(-kHandleScreenReach, -kHandleScreenReach, kHandleScreenReach,
                                              kHandleScreenReach);
    const Rgb32Pixels pixels = Rgb32Pixels::Of(shown);
    std::vector<HandlePoint> points;
    for (int i : members) {
        if (i < 0 || static_cast<std::size_t>(i) >= hotSpots.size()) continue;
        HandlePointsInto(hotSpots[static_cast<std::size_t>(i)], points);
        for (const HandlePoint& h : points) {
            const QPoint p = PointInView(view, origin, h.x, h.y);
            if (reach.contains(p)) StampHandle(pixels, p);
        }
    }
}

}  // namespace quorvel
