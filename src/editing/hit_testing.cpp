/*
 * Answers point queries on HotSpots by dispatching on their kind to exact integer tests, with
 * doubles only for a circle's radius and distances. Searches over the table go from index 0 and
 * stop at the first match, so table order decides between overlapping HotSpots. Handle hits,
 * handle positions and the mapping from handle number to dragged values are separate functions
 * that must agree on order and rounding. Only the Remove Points action changes the model; the rest
 * just read it.
 */
#include "editing/hit_testing.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace quorvel {

namespace {

// Holds 64-bit coordinates so that the differences and products in the edge tests are already
// computed wide, without casts at each step.
struct Vertex {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

Vertex VertexAt(const HotSpot& h, int k) {
    const auto i = static_cast<std::size_t>(2 * k);
    return {h.Value(i), h.Value(i + 1)};
}

// The point p lies on the closed segment a-b: collinear with it (the cross
// product is zero) and within its bounding box. Coordinates are 16-bit, so
// the products fit 64 bits with room to spare.
bool OnSegment(Vertex a, Vertex b, Vertex p) {
    const std::int64_t cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross != 0) return false;
    // The box test also handles an edge whose ends coincide: there the cross product is zero for
    // every p, and only the box narrows the match to that one point.
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether the edge a-b crosses the ray from p towards +x. An edge counts when
// it spans p's row half-open (one end strictly above, the other not), so a ray
// through a vertex is counted once; the crossing's x is compared exactly by
// cross-multiplying instead of dividing.
bool CrossesRayToTheRight(Vertex a, Vertex b, Vertex p) {
    // A horizontal edge gives equal answers for both ends and drops out here, so b.y - a.y is
    // nonzero below.
    if ((a.y > p.y) == (b.y > p.y)) return false;
    // For a = (0, 0), b = (4, 4) and p = (1, 2), side is 1 * 4 - 2 * 4 = -4: negative on an edge
    // with growing y, so it counts, the crossing being at x = 2, right of p.
    const std::int64_t side = (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x);
    // p lies left of the crossing when `side` has the opposite sign to b.y - a.y.
    return (b.y > a.y) ? side < 0 : side > 0;
}

// The modulo closes the outline from the last vertex back to the first. With n = 1 it pairs the
// vertex with itself, which OnSegment treats as a single point.
bool OnOutline(const HotSpot& h, int n, Vertex p) {
    for (int k = 0; k < n; ++k) {
        if (OnSegment(VertexAt(h, k), VertexAt(h, (k + 1) % n), p)) return true;
    }
    return false;
}

bool OddCrossings(const HotSpot& h, int n, Vertex p) {
    bool inside = false;
    for (int k = 0; k < n; ++k) {
        if (CrossesRayToTheRight(VertexAt(h, k), VertexAt(h, (k + 1) % n), p)) inside = !inside;
    }
    return inside;
}

}  // namespace

// Widening p before the subtraction keeps the difference exact even for ints of opposite sign near
// their limits. The reach is inclusive, so 0 accepts only p == v.
bool IsNearAlongAxis(int p, int v, int reach) {
    const std::int64_t apart = static_cast<std::int64_t>(p) - v;
    return -reach <= apart && apart <= reach;
}

bool IsNear(int px, int py, int x, int y, int reach) {
    return IsNearAlongAxis(px, x, reach) && IsNearAlongAxis(py, y, reach);
}

bool PolygonContains(const HotSpot& polygon, int x, int y) {
    const int n = PolygonPointCount(polygon);
    if (n == 0) return false;
    const Vertex p{x, y};
    // The outline needs its own test because the ray test alone treats opposite edges differently.
    // In a square from (0, 0) to (4, 4), the point (0, 2) has one crossing to its right, but (4,
    // 2) has none and would fall outside.
    return OnOutline(polygon, n, p) || OddCrossings(polygon, n, p);
}

bool RectangleContains(const HotSpot& rectangle, int x, int y) {
    const int x0 = rectangle.Value(0);
    const int y0 = rectangle.Value(1);
    const int x1 = rectangle.Value(2);
    const int y1 = rectangle.Value(3);
    return std::min(x0, x1) <= x && x <= std::max(x0, x1) && std::min(y0, y1) <= y && y <= std::max(y0, y1);
}

// Comparing squares avoids a square root per point. With a radius of 5, r1 is 6: an offset of (5,
// 3) gives 34 <= 36 and is inside, (5, 4) gives 41 and is not.
bool CircleContains(const HotSpot& circle, int x, int y) {
    const std::int64_t r1 = RoundHalfEven(CircleRadius(circle) + 1.0);
    const std::int64_t dx = static_cast<std::int64_t>(x) - circle.Value(0);
    const std::int64_t dy = static_cast<std::int64_t>(y) - circle.Value(1);
    return dx * dx + dy * dy <= r1 * r1;
}

bool HotSpotContains(const HotSpot& hotSpot, int x, int y) {
    switch (hotSpot.Kind) {
        case HotSpotKind::Polygon:
            return PolygonContains(hotSpot, x, y);
        case HotSpotKind::Rectangle:
            return RectangleContains(hotSpot, x, y);
        case HotSpotKind::Circle:
            return CircleContains(hotSpot, x, y);
    }
    return false;
}

int FindHotSpotAt(const MapModel& doc, int x, int y) {
    for (int i = 0; i <= doc.LastHotSpot(); ++i) {
        if (HotSpotContains(doc.HotSpots[static_cast<std::size_t>(i)], x, y)) return i;
    }
    return kNotFound;
}

namespace {

// The first vertex of the polygon near the point, as its even value index.
std::optional<int> NearVertexOf(const HotSpot& polygon, int x, int y, int reach) {
    const int n = PolygonPointCount(polygon);
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(2 * k);
        // The first vertex in reach wins, not the nearest: with vertices at (10, 10) and (12, 10)
        // in that order and a reach of 2, a press on (12, 10) takes the first.
        if (IsNear(x, y, polygon.Value(i), polygon.Value(i + 1), reach)) return 2 * k;
    }
    return std::nullopt;
}

bool HitRectangleCorner(const HotSpot& h, int x, int y, DragHandle& handle, int reach) {
    const int x0 = h.Value(0);
    const int y0 = h.Value(1);
    const int x1 = h.Value(2);
    const int y1 = h.Value(3);
    const bool nearCorner = IsNear(x, y, x0, y0, reach) || IsNear(x, y, x1, y0, reach) ||
                            IsNear(x, y, x0, y1, reach) || IsNear(x, y, x1, y1, reach);
    if (!nearCorner) return false;
    // Since some corner is near, an x that is not near x0 must be near x1, and likewise for y, so
    // the fallbacks 2 and 3 are sound. On a rectangle from (0, 0) to (1, 10), a press at (1, 10)
    // with reach 2 gives 0 and 3, because x is also near x0.
    handle.DragCornerX = IsNearAlongAxis(x, x0, reach) ? 0 : 2;
    handle.DragCornerY = IsNearAlongAxis(y, y0, reach) ? 1 : 3;
    return true;
}

// The middle of each edge of a rectangle moves that edge alone.
bool HitRectangleEdge(const HotSpot& h, int x, int y, DragHandle& handle, int reach) {
    const int x0 = h.Value(0);
    const int y0 = h.Value(1);
    const int x1 = h.Value(2);
    const int y1 = h.Value(3);
    // The sum is widened so it cannot overflow, and the shift rounds down for negative sums too:
    // -3 and 0 give -2, where division by 2 would give -1. HandlePointsInto uses the same formula,
    // so a change here must be made there as well or the grab area leaves the handle.
    const int midX = static_cast<int>((static_cast<std::int64_t>(x0) + x1) >> 1);
    const int midY = static_cast<int>((static_cast<std::int64_t>(y0) + y1) >> 1);
    const struct {
        int x, y, cornerX, cornerY;
    } edges[] = {{midX, y0, kHandleFixed, 1}, {x1, midY, 2, kHandleFixed}, {midX, y1, kHandleFixed, 3},
                 {x0, midY, 0, kHandleFixed}};
    // The order settles ties: when y0 equals y1, the first and third middles coincide and the y0
    // edge is the one dragged.
    for (const auto& e : edges) {
        if (!IsNear(x, y, e.x, e.y, reach)) continue;
        handle.DragCornerX = e.cornerX;
        handle.DragCornerY = e.cornerY;
        return true;
    }
    return false;
}

bool HitCircleHandle(const HotSpot& h, int x, int y, int reach) {
    for (const HandlePoint& p : HandlePoints(h))
        if (IsNear(x, y, p.x, p.y, reach)) return true;
    return false;
}

// The value indices a rectangle's handles move, in the order of HandlePoints.
constexpr DragHandle kRectangleHandles[8] = {{0, 0, 1}, {0, kHandleFixed, 1}, {0, 2, 1}, {0, 2, kHandleFixed},
                                             {0, 2, 3}, {0, kHandleFixed, 3}, {0, 0, 3}, {0, 0, kHandleFixed}};

bool HitCircumference(const HotSpot& h, int x, int y, int band) {
    const double dist = Distance(h.Value(0), h.Value(1), x, y);
    // With a radius of 10 and a band of 4, a distance of 7 gives 3 and hits, while 6 gives 4 and
    // misses. Any point beyond the radius gives a value of zero or less and hits too, so this puts
    // no outer limit on the press.
    return RoundHalfEven(CircleRadius(h) - dist) < band;
}

}  // namespace

bool HitHandle(const HotSpot& hotSpot, int x, int y, DragHandle& handle, PickTolerance tolerance) {
    switch (hotSpot.Kind) {
        case HotSpotKind::Polygon: {
            const auto vertex = NearVertexOf(hotSpot, x, y, tolerance.vertex);
            if (!vertex) return false;
            handle.DragVertex = *vertex;
            return true;
        }
        case HotSpotKind::Rectangle:
            return HitRectangleCorner(hotSpot, x, y, handle, tolerance.vertex) ||
                   HitRectangleEdge(hotSpot, x, y, handle, tolerance.vertex);
        case HotSpotKind::Circle:
            // At the default tolerances the rim test already accepts all that the handle points
            // would, as a press in their reach is at most 2.5 pixels inside the radius. The second
            // test matters once the vertex reach outgrows the band.
            return HitCircumference(hotSpot, x, y, tolerance.circleBand) ||
                   HitCircleHandle(hotSpot, x, y, tolerance.vertex);
    }
    return false;
}

std::vector<HandlePoint> HandlePoints(const HotSpot& hotSpot) {
    std::vector<HandlePoint> points;
    HandlePointsInto(hotSpot, points);
    return points;
}

void HandlePointsInto(const HotSpot& hotSpot, std::vector<HandlePoint>& points) {
    points.clear();
    switch (hotSpot.Kind) {
        case HotSpotKind::Polygon: {
            const int n = PolygonPointCount(hotSpot);
            for (int k = 0; k < n; ++k) {
                const auto i = static_cast<std::size_t>(2 * k);
                points.push_back({hotSpot.Value(i), hotSpot.Value(i + 1)});
            }
            return;
        }
        case HotSpotKind::Rectangle: {
            const int x0 = hotSpot.Value(0);
            const int y0 = hotSpot.Value(1);
            const int x1 = hotSpot.Value(2);
            const int y1 = hotSpot.Value(3);
            const int midX = static_cast<int>((static_cast<std::int64_t>(x0) + x1) >> 1);
            const int midY = static_cast<int>((static_cast<std::int64_t>(y0) + y1) >> 1);
            // This order is a contract with kRectangleHandles, which is indexed by the same
            // position, and with callers that take the even entries as the corners.
            points.insert(points.end(), {{x0, y0}, {midX, y0}, {x1, y0}, {x1, midY}, {x1, y1}, {midX, y1}, {x0, y1},
                                         {x0, midY}});
            return;
        }
        case HotSpotKind::Circle: {
            // The drawn radius is used here, without the extra pixel CircleContains adds, so the
            // handles sit on the rim rather than on the edge of the hit area.
            const long r = RoundHalfEven(CircleRadius(hotSpot));
            const int cx = hotSpot.Value(0);
            const int cy = hotSpot.Value(1);
            const auto at = [](long v) { return static_cast<int>(v); };
            points.insert(points.end(), {{cx, at(cy - r)}, {at(cx + r), cy}, {cx, at(cy + r)}, {at(cx - r), cy}});
            return;
        }
    }
}

bool HandleAt(const HotSpot& hotSpot, std::size_t k, DragHandle& handle) {
    switch (hotSpot.Kind) {
        case HotSpotKind::Polygon:
            handle.DragVertex = static_cast<int>(2 * k);
            return true;
        case HotSpotKind::Rectangle:
            if (k >= std::size(kRectangleHandles)) return false;
            // Only the two corner fields are copied, not the whole table entry, so the caller's
            // DragVertex survives. Entry 3, for example, sets X to 2 and Y to kHandleFixed, moving
            // the x1 edge alone.
            handle.DragCornerX = kRectangleHandles[k].DragCornerX;
            handle.DragCornerY = kRectangleHandles[k].DragCornerY;
            return true;
        case HotSpotKind::Circle:
            return k < 4;
    }
    return false;
}

std::optional<VertexRef> FindVertexNear(const MapModel& doc, int x, int y, PickTolerance tolerance) {
    for (int i = 0; i <= doc.LastHotSpot(); ++i) {
        const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(i)];
        if (h.Kind != HotSpotKind::Polygon) continue;
        // A vertex of an earlier polygon wins even when a later polygon has one closer to the
        // point.
        if (const auto vertex = NearVertexOf(h, x, y, tolerance.vertex)) return VertexRef{i, *vertex};
    }
    return std::nullopt;
}

RemovePointsResult RemovePointsAt(MapModel& doc, int x, int y, PickTolerance tolerance) {
    const auto found = FindVertexNear(doc, x, y, tolerance);
    if (!found) return RemovePointsResult::Nothing;
    doc.MapModified = true;
    const HotSpot& polygon = doc.HotSpots[static_cast<std::size_t>(found->HotSpotIndex)];
    // The count is taken before either removal changes the table that `polygon` refers into. Four
    // vertices leave a triangle, the smallest polygon kept.
    if (PolygonPointCount(polygon) >= 4) {
        doc.RemoveVertex(found->HotSpotIndex, found->ValueIndex);
        return RemovePointsResult::VertexRemoved;
    }
    // A polygon needs three vertices; taking one from a triangle takes it all.
    doc.RemoveHotSpot(found->HotSpotIndex);
    return RemovePointsResult::PolygonRemoved;
}

}  // namespace quorvel
