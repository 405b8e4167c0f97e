/*
 * Turns the tools' feedback into calls on the exclusive-or surface, filtering out most empty
 * strokes; repeating a call with equal arguments erases its stroke.
 */
#include "editing/feedback_pen.h"

namespace quorvel {

void FeedbackPen::Line(CanvasPoint from, CanvasPoint to) {
    if (from != to) surface_.XorLine(from, to);
}

void FeedbackPen::Rectangle(CanvasPoint corner1, CanvasPoint corner2) {
    if (corner1 != corner2) surface_.XorRectangle(corner1, corner2);
}

// From (0, 0) to (1, 1) the distance 1.41 gives radius 1; distinct integer points lie at least 1
// apart, so only coinciding ones give 0.
void FeedbackPen::CircleThrough(CanvasPoint centre, CanvasPoint onCircle) {
    const long radius = RoundHalfEven(Distance(centre.x, centre.y, onCircle.x, onCircle.y));
    if (radius > 0) surface_.XorEllipse(centre, static_cast<int>(radius));
}

// A single vertex is still passed on to the surface.
void FeedbackPen::PolygonOutline(const HotSpot& polygon, bool closed) {
    const std::vector<CanvasPoint> points = PolygonPoints(polygon);
    if (!points.empty()) surface_.XorPolyline(points, closed);
}

void FeedbackPen::Ghost(const HotSpot& hotSpot, int dx, int dy) { surface_.XorHotSpotOutline(hotSpot, dx, dy); }

void FeedbackPen::Ghosts(const std::vector<HotSpot>& hotSpots, int dx, int dy) {
    if (!hotSpots.empty()) surface_.XorHotSpotOutlines(hotSpots, dx, dy);
}

std::vector<CanvasPoint> PolygonPoints(const HotSpot& polygon) {
    const int n = PolygonPointCount(polygon);
    std::vector<CanvasPoint> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        // Values alternate x and y: vertex 2 takes values 4 and 5.
        const auto i = static_cast<std::size_t>(2 * k);
        points.push_back({polygon.Value(i), polygon.Value(i + 1)});
    }
    return points;
}

}  // namespace quorvel
