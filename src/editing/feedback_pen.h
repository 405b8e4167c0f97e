// The strokes the tools draw as live feedback, on top of the exclusive-or
// surface of the paint box. Drawing a stroke a second time erases it.
#pragma once

#include <vector>

#include "editing/feedback_surface.h"
#include "editing/map_model.h"

namespace quorvel {

class FeedbackPen {
public:
    explicit FeedbackPen(FeedbackSurface& surface) : surface_(surface) {}

    // A stroke of no extent (a line to its own start, a rectangle whose corners
    // coincide, a circle of radius 0) draws nothing, so the first erase of a
    // rubber band that starts at the press point has nothing to undo.
    void Line(CanvasPoint from, CanvasPoint to);
    void Rectangle(CanvasPoint corner1, CanvasPoint corner2);
    // The circle about `centre` through `onCircle`; its radius is the distance
    // rounded half to even.
    void CircleThrough(CanvasPoint centre, CanvasPoint onCircle);
    // The vertices of a polygon in order; `closed` adds the edge back to vertex 0.
    void PolygonOutline(const HotSpot& polygon, bool closed);
    // The shape of a HotSpot shifted by (dx, dy), as the map draws it.
    void Ghost(const HotSpot& hotSpot, int dx, int dy);
    // The shapes of several HotSpots shifted by (dx, dy), as one stroke.
    void Ghosts(const std::vector<HotSpot>& hotSpots, int dx, int dy);
    // The surface's count of wipes (FeedbackSurface::Wipes).
    std::uint64_t Wipes() const { return surface_.Wipes(); }

private:
    FeedbackSurface& surface_;
};

// The vertices of a polygon as drawing points (complete x,y pairs only).
std::vector<CanvasPoint> PolygonPoints(const HotSpot& polygon);

}  // namespace quorvel
