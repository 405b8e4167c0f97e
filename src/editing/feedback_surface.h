// Where the mouse tools draw their live feedback: strokes combined by exclusive
// or with what the drawing area shows, so that drawing a stroke a second time
// erases it. The drawing area implements it; tests use a recording double.
#pragma once

#include <cstdint>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

struct CanvasPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CanvasPoint&) const = default;
};

class FeedbackSurface {
public:
    virtual ~FeedbackSurface() = default;

    virtual void XorLine(CanvasPoint from, CanvasPoint to) = 0;
    // The rectangle between two opposite corners, in either order.
    virtual void XorRectangle(CanvasPoint corner1, CanvasPoint corner2) = 0;
    // The circle in the box (cx - r, cy - r) to (cx + r, cy + r).
    virtual void XorEllipse(CanvasPoint centre, int radius) = 0;
    // Lines through the points in order; `closed` adds the edge back to the first.
    virtual void XorPolyline(const std::vector<CanvasPoint>& points, bool closed) = 0;
    // The outline of a HotSpot shifted by (dx, dy), drawn as the map shows it.
    virtual void XorHotSpotOutline(const HotSpot& hotSpot, int dx, int dy) = 0;
    // The outlines of several HotSpots shifted by (dx, dy): the same pixels as
    // XorHotSpotOutline for each in turn (where two overlap, the second flips
    // the pixels back), drawn as one stroke that the same call erases. A
    // surface that draws strokes one by one keeps this.
    virtual void XorHotSpotOutlines(const std::vector<HotSpot>& hotSpots, int dx, int dy) {
        for (const HotSpot& h : hotSpots) XorHotSpotOutline(h, dx, dy);
    }
    // How often the surface has been made afresh without the strokes on it (a
    // repaint from the buffer), so that a tool whose stroke outlives a gesture
    // knows whether drawing it again would erase it.
    virtual std::uint64_t Wipes() const { return 0; }
};

}  // namespace quorvel
