// What the handles of the selected HotSpots make of the shown image's pixels:
// the colour a pixel takes from the last handle drawn over it, if any.
#pragma once

#include <QPoint>
#include <QRgb>
#include <optional>
#include <vector>

#include "editing/map_model.h"
#include "editing/selection_handles.h"
#include "editing/view_transform.h"

namespace quorvel::testing {

inline std::optional<QRgb> HandlePixel(const std::vector<QPoint>& handles, QPoint p) {
    std::optional<QRgb> colour;
    for (const QPoint& c : handles) {
        const int dx = p.x() - c.x();
        const int dy = p.y() - c.y();
        if (dx < -kHandleScreenReach || dx > kHandleScreenReach || dy < -kHandleScreenReach || dy > kHandleScreenReach)
            continue;
        const bool edge = dx == -kHandleScreenReach || dx == kHandleScreenReach || dy == -kHandleScreenReach ||
                          dy == kHandleScreenReach;
        colour = (edge ? kHandleDark : kHandleLight) & 0xffffffu;
    }
    return colour;
}

// The handle points on the shown image of the selected HotSpots of `doc`.
inline std::vector<QPoint> SelectedHandles(const MapModel& doc, const ViewTransform& view, QPoint origin) {
    std::vector<QPoint> all;
    if (!doc.HasSelection()) return all;
    for (int i : doc.SelectedHotSpot.Members())
        for (const QPoint& p : HandlesInView(doc.HotSpots[static_cast<std::size_t>(i)], view, origin)) all.push_back(p);
    return all;
}

}  // namespace quorvel::testing
