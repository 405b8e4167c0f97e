/*
 * Picks HotSpots with a band by integer geometry, comparing squares and the signs of cross
 * products. HotSpotsInBand walks the table and puts each entry to BandTouches or BandEncloses,
 * which branch on its kind. Touching measures a circle by its larger hit radius, enclosing by its
 * drawn one. The tests rely on a band with left <= right and top <= bottom, as BandRect::Between
 * makes it.
 */
#include "editing/band_selection.h"

#include <algorithm>
#include <cstdint>

#include "editing/hit_testing.h"

namespace quorvel {
namespace {

struct Pt {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The sign tells on which side of the line o-a the point b lies, 0 meaning on it. Coordinates
// 65535 apart give products past 32 bits, hence the 64-bit fields.
std::int64_t Cross(Pt o, Pt a, Pt b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

// q lies within the bounding box of segment pq's ends (for collinear points).
bool WithinBox(Pt p, Pt q, Pt r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
}

// Whether the closed segments ab and cd share a point.
bool SegmentsMeet(Pt a, Pt b, Pt c, Pt d) {
    const int d1 = Sign(Cross(c, d, a));
    const int d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c));
    const int d4 = Sign(Cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // A 0 puts an end on the other segment's line, not yet on the segment itself, so the box
    // decides; this also covers segments shrunk to a point.
    return (d1 == 0 && WithinBox(c, d, a)) || (d2 == 0 && WithinBox(c, d, b)) || (d3 == 0 && WithinBox(a, b, c)) ||
           (d4 == 0 && WithinBox(a, b, d));
}

bool SegmentTouchesBand(const BandRect& band, Pt a, Pt b) {
    // A segment wholly inside meets no side of the band, so its ends are tested first.
    if (band.Contains(static_cast<int>(a.x), static_cast<int>(a.y)) ||
        band.Contains(static_cast<int>(b.x), static_cast<int>(b.y)))
        return true;
    const Pt tl{band.left, band.top};
    const Pt tr{band.right, band.top};
    const Pt br{band.right, band.bottom};
    const Pt bl{band.left, band.bottom};
    return SegmentsMeet(a, b, tl, tr) || SegmentsMeet(a, b, tr, br) || SegmentsMeet(a, b, br, bl) ||
           SegmentsMeet(a, b, bl, tl);
}

Pt Vertex(const HotSpot& h, int k) {
    const auto i = static_cast<std::size_t>(2 * k);
    return {h.Value(i), h.Value(i + 1)};
}

bool PolygonTouches(const BandRect& band, const HotSpot& polygon) {
    const int n = PolygonPointCount(polygon);
    if (n == 0) return false;
    // The modulo joins the last vertex to the first; a single vertex makes an edge from itself to
    // itself.
    for (int k = 0; k < n; ++k)
        if (SegmentTouchesBand(band, Vertex(polygon, k), Vertex(polygon, (k + 1) % n))) return true;
    // No edge reaches the band: it lies wholly inside the polygon or outside it.
    return PolygonContains(polygon, band.left, band.top);
}

bool CircleTouches(const BandRect& band, const HotSpot& circle) {
    // The band's point nearest the centre, against the radius of the hit area.
    const std::int64_t cx = circle.Value(0);
    const std::int64_t cy = circle.Value(1);
    // With cx 4 and a band from 10 to 20, dx is 6, which a hit radius of 6 just reaches if dy is
    // 0.
    const std::int64_t dx = std::clamp<std::int64_t>(cx, band.left, band.right) - cx;
    const std::int64_t dy = std::clamp<std::int64_t>(cy, band.top, band.bottom) - cy;
    const std::int64_t r1 = RoundHalfEven(CircleRadius(circle) + 1.0);
    return dx * dx + dy * dy <= r1 * r1;
}

}  // namespace

BandRect BandRect::Between(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool BandTouches(const BandRect& band, const HotSpot& hotSpot) {
    switch (hotSpot.Kind) {
        case HotSpotKind::Polygon:
            return PolygonTouches(band, hotSpot);
        case HotSpotKind::Rectangle: {
            // The corners may be stored in either order, and the overlap test needs left <= right
            // and top <= bottom.
            const BandRect r = BandRect::Between(hotSpot.Value(0), hotSpot.Value(1), hotSpot.Value(2), hotSpot.Value(3));
            return r.left <= band.right && band.left <= r.right && r.top <= band.bottom && band.top <= r.bottom;
        }
        case HotSpotKind::Circle:
            return CircleTouches(band, hotSpot);
    }
    return false;
}

bool BandEncloses(const BandRect& band, const HotSpot& hotSpot) {
    switch (hotSpot.Kind) {
        case HotSpotKind::Polygon: {
            const int n = PolygonPointCount(hotSpot);
            for (int k = 0; k < n; ++k) {
                const Pt v = Vertex(hotSpot, k);
                if (!band.Contains(static_cast<int>(v.x), static_cast<int>(v.y))) return false;
            }
            // The band is convex, so vertices inside it keep the edges inside too; a polygon of no
            // vertices passes the loop untested and is refused here.
            return n > 0;
        }
        case HotSpotKind::Rectangle:
            return band.Contains(hotSpot.Value(0), hotSpot.Value(1)) && band.Contains(hotSpot.Value(2), hotSpot.Value(3));
        case HotSpotKind::Circle: {
            // The circle as it is drawn, so that what looks inside is inside.
            const long r = RoundHalfEven(CircleRadius(hotSpot));
            const long cx = hotSpot.Value(0);
            const long cy = hotSpot.Value(1);
            return cx - r >= band.left && cx + r <= band.right && cy - r >= band.top && cy + r <= band.bottom;
        }
    }
    return false;
}

std::vector<int> HotSpotsInBand(const MapModel& doc, const BandRect& band, BandRule rule) {
    std::vector<int> found;
    // LastHotSpot is an index, not a count, hence <=.
    for (int i = 0; i <= doc.LastHotSpot(); ++i) {
        const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(i)];
        if (rule == BandRule::Enclosing ? BandEncloses(band, h) : BandTouches(band, h)) found.push_back(i);
    }
    return found;
}

}  // namespace quorvel
