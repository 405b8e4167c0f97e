/*
 * Moves a point onto a vertex, an edge or the grid. SnapPoint passes the HotSpots, but for the
 * skipped one, to a HotSpotSnapper, which keeps the nearest vertex and the nearest edge point
 * apart, so that a vertex within reach wins even over a closer edge. The grid has its turn only
 * when neither was found. Distances are worked out in wider types than the 16-bit coordinates, and
 * computed points go back through ToCanvasPoint, which saturates them.
 */
#include "editing/snapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "editing/tool_context.h"
#include "editing/view_transform.h"

namespace quorvel {
namespace {

// Adds half a step and rounds down, all in integers: with size 10, 14 gives 38 / 20, so 10, while
// 15 gives 40 / 20, so 20, and -15 gives -20 / 20, so -10. The size must be positive.
std::int64_t NearestMultiple(std::int64_t v, std::int64_t size) { return FloorDiv(2 * v + size, 2 * size) * size; }

CanvasPoint ValuePoint(const HotSpot& h, std::size_t i) { return {h.Value(i), h.Value(i + 1)}; }

// The nearest candidate so far of one kind, by squared distance from the point.
struct Nearest {
    // Until this is true, distance2 and point mean nothing.
    bool found = false;
    double distance2 = 0;
    CanvasPoint point;

    // The first candidate is taken whatever its distance; a later one must be strictly nearer, so
    // the order of the offers decides ties.
    void Offer(double d2, CanvasPoint candidate) {
        if (found && d2 >= distance2) return;  // a tie stays with the HotSpot nearer the front
        found = true;
        distance2 = d2;
        point = candidate;
    }
};

double Squared(double x) { return x * x; }

CanvasPoint RoundedPoint(double x, double y) { return ToCanvasPoint(RoundHalfEven(x), RoundHalfEven(y)); }

// Serves a single point: the nearest candidates build up over the HotSpotOf calls and are not
// reset, so another point needs another snapper.
class HotSpotSnapper {
public:
    HotSpotSnapper(CanvasPoint p, int reach) : p_(p), reach_(reach) {}

    // The reach is a square, but the ranking goes by true distance: with reach 4, a vertex 4
    // across and 4 down still counts, with a squared distance of 32. The differences are 64-bit
    // because the square of one can exceed 32 bits.
    void Vertex(CanvasPoint v) {
        const std::int64_t dx = static_cast<std::int64_t>(v.x) - p_.x;
        const std::int64_t dy = static_cast<std::int64_t>(v.y) - p_.y;
        if (std::llabs(dx) > reach_ || std::llabs(dy) > reach_) return;
        vertex_.Offer(static_cast<double>(dx * dx + dy * dy), v);
    }

    // Finds the foot of the perpendicular from the point to the segment. The two box tests come
    // first, to drop far edges before any division.
    void Edge(CanvasPoint a, CanvasPoint b) {
        if (std::min(a.x, b.x) - reach_ > p_.x || std::max(a.x, b.x) + reach_ < p_.x) return;
        if (std::min(a.y, b.y) - reach_ > p_.y || std::max(a.y, b.y) + reach_ < p_.y) return;
        const double ex = static_cast<double>(b.x) - a.x;
        const double ey = static_cast<double>(b.y) - a.y;
        const double length2 = ex * ex + ey * ey;
        if (length2 == 0) return;  // a point, which its vertex stands for
        const double px = static_cast<double>(p_.x) - a.x;
        const double py = static_cast<double>(p_.y) - a.y;
        // The clamp keeps the foot between the ends. From (0,0) to (10,0), the point (4,3) gives t
        // = 0.4 and the foot (4,0); the point (13,0) gives 1.3, cut to 1, so the foot is the end
        // itself.
        const double t = std::clamp((px * ex + py * ey) / length2, 0.0, 1.0);
        const double fx = a.x + t * ex;
        const double fy = a.y + t * ey;
        OfferEdgePoint(fx, fy);
    }

    // Scales the line from the centre to the point to the radius's length: with centre (0,0),
    // radius 10 and point (9,12), d is 15 and the rim point (6,8). At the centre itself no
    // direction exists and the division would be by zero, so nothing is offered.
    void Rim(CanvasPoint centre, double radius) {
        const double dx = static_cast<double>(p_.x) - centre.x;
        const double dy = static_cast<double>(p_.y) - centre.y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d == 0 || radius <= 0 || std::abs(d - radius) > reach_) return;
        OfferEdgePoint(centre.x + dx * radius / d, centre.y + dy * radius / d);
    }

    void HotSpotOf(const HotSpot& h) {
        if (OutOfReach(h)) return;
        switch (h.Kind) {
        case HotSpotKind::Polygon: {
            const int n = PolygonPointCount(h);
            for (int k = 0; k < n; ++k) {
                const CanvasPoint v = ValuePoint(h, static_cast<std::size_t>(2 * k));
                Vertex(v);
                // Two points make one edge, not the same one twice; from three points on, the last
                // edge wraps round to the first point.
                if (n > 1 && (k + 1 < n || n > 2))
                    Edge(v, ValuePoint(h, static_cast<std::size_t>(2 * ((k + 1) % n))));
            }
            return;
        }
        case HotSpotKind::Rectangle: {
            // Listed in order round the outline, so that each corner and the next share a side and
            // no diagonal is offered. The stored corners may come in either order, since Edge
            // sorts out the smaller and larger itself.
            const CanvasPoint corners[4] = {{h.Value(0), h.Value(1)},
                                            {h.Value(2), h.Value(1)},
                                            {h.Value(2), h.Value(3)},
                                            {h.Value(0), h.Value(3)}};
            for (int k = 0; k < 4; ++k) {
                Vertex(corners[k]);
                Edge(corners[k], corners[(k + 1) % 4]);
            }
            return;
        }
        case HotSpotKind::Circle:
            Vertex(ValuePoint(h, 0));
            Rim(ValuePoint(h, 0), CircleRadius(h));
            return;
        }
    }

    const Nearest& NearestVertex() const { return vertex_; }
    const Nearest& NearestEdge() const { return edge_; }

private:
    // Whether the HotSpot's bounds, widened by the reach, leave the point
    // out: most of a large map is passed over so, by its values alone.
    bool OutOfReach(const HotSpot& h) const {
        int left = 0, right = 0, top = 0, bottom = 0;
        switch (h.Kind) {
        case HotSpotKind::Polygon: {
            const std::size_t values = 2 * static_cast<std::size_t>(PolygonPointCount(h));
            // Must come before v[0] is read, which an empty polygon does not have.
            if (values == 0) return true;
            const std::int16_t* v = h.Coords.data();
            std::int16_t l = v[0], r = v[0], t = v[1], b = v[1];
            for (std::size_t i = 2; i < values; i += 2) {
                l = std::min(l, v[i]);
                r = std::max(r, v[i]);
                t = std::min(t, v[i + 1]);
                b = std::max(b, v[i + 1]);
            }
            left = l;
            right = r;
            top = t;
            bottom = b;
            break;
        }
        case HotSpotKind::Rectangle:
            left = std::min<int>(h.Value(0), h.Value(2));
            right = std::max<int>(h.Value(0), h.Value(2));
            top = std::min<int>(h.Value(1), h.Value(3));
            bottom = std::max<int>(h.Value(1), h.Value(3));
            break;
        case HotSpotKind::Circle: {
            // The radius is at most the two offsets of the rim point added.
            const int extent = std::abs(h.Value(2) - h.Value(0)) + std::abs(h.Value(3) - h.Value(1));
            // With offsets 3 and 4 the extent is 7, though the rim point is only 5 away. The box
            // may be too wide, which costs a needless closer look, but it does not cut off the
            // rim, and no square root is needed.
            left = h.Value(0) - extent;
            right = h.Value(0) + extent;
            top = h.Value(1) - extent;
            bottom = h.Value(1) + extent;
            break;
        }
        default:
            // A kind without bounds here is passed over, so a new kind needs a case in this switch
            // as well as in HotSpotOf.
            return true;
        }
        // One branch on all four sides at once: which side leaves a point out
        // varies from HotSpot to HotSpot, that one does is nearly certain.
        return static_cast<bool>(static_cast<int>(p_.x < left - reach_) | static_cast<int>(p_.x > right + reach_) |
                                 static_cast<int>(p_.y < top - reach_) | static_cast<int>(p_.y > bottom + reach_));
    }

    // Reach and ranking go by the exact point; only the point kept is rounded, so it may lie a
    // fraction of a pixel beyond the reach.
    void OfferEdgePoint(double fx, double fy) {
        const double d2 = Squared(fx - p_.x) + Squared(fy - p_.y);
        if (d2 > Squared(reach_)) return;
        edge_.Offer(d2, RoundedPoint(fx, fy));
    }

    CanvasPoint p_;
    int reach_;
    Nearest vertex_;
    Nearest edge_;
};

}  // namespace

SnapRule SnapRuleOf(const GridSettings& settings, int reach) {
    return SnapRule{settings.snapToGrid, settings.size, settings.snapToHotSpots, reach};
}

CanvasPoint NearestGridPoint(CanvasPoint p, int size) {
    // Also keeps a size of zero from becoming a divisor. Near the end of the range the result may
    // be off the grid: with size 10, 32767 goes to 32770, which saturates to 32767 again.
    if (size <= 1) return p;
    return ToCanvasPoint(NearestMultiple(p.x, size), NearestMultiple(p.y, size));
}

Snapped SnapPoint(CanvasPoint p, const std::vector<HotSpot>& hotSpots, const SnapRule& rule, int skipped) {
    // A reach of zero still catches a point exactly on a vertex or edge; a negative one turns this
    // part off.
    if (rule.toHotSpots && rule.reach >= 0) {
        HotSpotSnapper snapper(p, rule.reach);
        const std::size_t count = hotSpots.size();
        for (std::size_t i = 0; i < count; ++i)
            if (static_cast<int>(i) != skipped) snapper.HotSpotOf(hotSpots[i]);
        if (snapper.NearestVertex().found) return {snapper.NearestVertex().point, SnapTarget::Vertex};
        if (snapper.NearestEdge().found) return {snapper.NearestEdge().point, SnapTarget::Edge};
    }
    if (rule.toGrid && rule.gridSize > 1) return {NearestGridPoint(p, rule.gridSize), SnapTarget::Grid};
    return {p, SnapTarget::None};
}

}  // namespace quorvel
