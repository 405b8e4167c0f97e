/*
 * Works out by geometry whether a point lies where the editor and a consumer may differ.
 * IsKnownException chooses the test by the HotSpot's kind: outline passes for a polygon, distance
 * from the edge for a circle, the zero-width or zero-height case for a rectangle. Rectangles and
 * polygons use exact integer arithmetic, circles floating point. OnOutline answers a separate
 * question and does not affect the exceptions.
 */
#include "known_exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorvel::peers {

namespace {

// The 64-bit members keep the products in OnSegment from overflowing a 32-bit int: 50000 * 50000
// is already too large for one.
struct Vertex {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const Vertex&) const = default;
};

Vertex VertexAt(const HotSpot& h, int k) {
    const auto i = static_cast<std::size_t>(2 * k);
    return {h.Value(i), h.Value(i + 1)};
}

// p lies on the closed segment a-b (exact integer test).
bool OnSegment(Vertex a, Vertex b, Vertex p) {
    // Zero means that p is on the endless line through a and b; the range checks then cut it down
    // to the segment. For (0,0)-(10,10), the point (20,20) gives cross 0 but fails p.x <= 10.
    const std::int64_t cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return cross == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool OnRectangleOutline(const HotSpot& h, int x, int y) {
    const int left = std::min(h.Value(0), h.Value(2));
    const int right = std::max(h.Value(0), h.Value(2));
    const int top = std::min(h.Value(1), h.Value(3));
    const int bottom = std::max(h.Value(1), h.Value(3));
    const bool inside = left <= x && x <= right && top <= y && y <= bottom;
    return inside && (x == left || x == right || y == top || y == bottom);
}

bool OnPolygonOutline(const HotSpot& h, int x, int y) {
    const int n = PolygonPointCount(h);
    for (int k = 0; k < n; ++k) {
        if (OnSegment(VertexAt(h, k), VertexAt(h, (k + 1) % n), {x, y})) return true;
    }
    return false;
}

}  // namespace

int OutlinePasses(const HotSpot& polygon, int x, int y) {
    const int n = PolygonPointCount(polygon);
    const Vertex p{x, y};
    int passes = 0;
    // Each edge owns its start vertex only, and the modulo closes the outline. For (0,0), (10,10),
    // (10,0), (0,10), the point (5,5) lies inside two diagonals and gives 2, while the vertex
    // (10,10) gives 1. With no points the loop does not run.
    for (int k = 0; k < n; ++k) {
        const Vertex a = VertexAt(polygon, k);
        const Vertex b = VertexAt(polygon, (k + 1) % n);
        if (a == p) {
            ++passes;  // the vertex; its edges' ends are not counted again
        } else if (b != p && OnSegment(a, b, p)) {
            ++passes;
        }
    }
    return passes;
}

bool InsideThinRectangleLine(const HotSpot& rectangle, int x, int y) {
    const Vertex a{rectangle.Value(0), rectangle.Value(1)};
    const Vertex b{rectangle.Value(2), rectangle.Value(3)};
    const bool thin = a.x == b.x || a.y == b.y;
    if (!thin || !OnSegment(a, b, {x, y})) return false;
    const Vertex p{x, y};
    // For a single point, OnSegment has already forced p to equal a, so excluding the ends would
    // wrongly drop it.
    return a == b || (p != a && p != b);
}

bool OnOutline(const HotSpot& hotSpot, int x, int y) {
    switch (hotSpot.Kind) {
        case HotSpotKind::Rectangle:
            return OnRectangleOutline(hotSpot, x, y);
        case HotSpotKind::Polygon:
            return OnPolygonOutline(hotSpot, x, y);
        case HotSpotKind::Circle:
            return false;
    }
    return false;
}

double ConsumerCircleRadius(const HotSpot& circle, Consumer consumer) {
    const double r = CircleRadius(circle);
    return consumer == Consumer::ServerMap ? r : static_cast<double>(RoundHalfEven(r));
}

bool IsKnownException(const HotSpot& hotSpot, Consumer consumer, int x, int y) {
    switch (hotSpot.Kind) {
        case HotSpotKind::Polygon:
            return OutlinePasses(hotSpot, x, y) >= 2;
        case HotSpotKind::Circle: {
            const double dist = Distance(hotSpot.Value(0), hotSpot.Value(1), x, y);
            // The margin works both ways: with a radius of 30, distances from 28.5 to 31.5 are
            // exceptions.
            return std::abs(dist - ConsumerCircleRadius(hotSpot, consumer)) <= kCircleEdgeMargin;
        }
        case HotSpotKind::Rectangle:
            return consumer == Consumer::ClientMap && InsideThinRectangleLine(hotSpot, x, y);
    }
    return false;
}

}  // namespace quorvel::peers
