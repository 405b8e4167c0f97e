#include "editing/browser_hit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quorvel {

namespace {

// The browser works on single-precision points; every 16-bit coordinate is
// exact in a float, and so are the differences and products below for the
// coordinates of any picture a page shows (up to 4096 pixels apart).
struct Point {
    float x = 0;
    float y = 0;
};

// 1/4096: how near two values must be for the browser to count them equal.
constexpr float kNearlyZero = 1.0F / 4096.0F;

bool NearlyZero(float v) { return std::fabs(v) <= kNearlyZero; }

// b lies between a and c, either end included.
bool Between(float a, float b, float c) { return (a - b) * (c - b) <= 0; }

int SignOf(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The point is where the edge starts, or on a level edge anywhere but its end:
// each point of the outline is counted by the edge that leaves it.
bool StartsOrLiesOnLevelEdge(Point p, Point start, Point end) {
    if (start.y == end.y) return Between(start.x, p.x, end.x) && p.x != end.x;
    return p.x == start.x && p.y == start.y;
}

// What the edge a-b adds to the winding number of p (a ray towards -x), and
// whether p lies on it.
int EdgeWinding(Point a, Point b, Point p, int& passes) {
    float low = a.y;
    float high = b.y;
    const float dy = b.y - a.y;
    int direction = 1;
    if (low > high) {
        std::swap(low, high);
        direction = -1;
    }
    if (p.y < low || p.y > high) return 0;
    if (StartsOrLiesOnLevelEdge(p, a, b)) {
        ++passes;
        return 0;
    }
    if (p.y == high) return 0;
    const float cross = (b.x - a.x) * (p.y - a.y) - dy * (p.x - a.x);
    if (cross == 0) {
        // On the edge between its ends; its end is the next edge's start.
        if (p.x != b.x || p.y != b.y) ++passes;
        return 0;
    }
    return SignOf(cross) == direction ? 0 : direction;
}

// The edge's direction when p lies on it (for a level or nearly level edge
// too), so that two passes running back over each other can cancel.
void AddTangentAt(Point a, Point b, Point p, std::vector<Point>& tangents) {
    if (!Between(a.y, p.y, b.y) || !Between(a.x, p.x, b.x)) return;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    if (!NearlyZero((p.x - a.x) * dy - dx * (p.y - a.y))) return;
    tangents.push_back({dx, dy});
}

// A point on an even number of passes of a non-zero outline is inside unless
// the passes pair off as edges running back over each other.
bool PassesStayUnpaired(const std::vector<Point>& outline, Point p) {
    std::vector<Point> tangents;
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t before = tangents.size();
        AddTangentAt(outline[k], outline[(k + 1) % n], p, tangents);
        if (tangents.size() == before) continue;
        const Point t = tangents.back();
        if (NearlyZero(t.x * t.x + t.y * t.y)) {
            tangents.pop_back();
            continue;
        }
        for (std::size_t i = 0; i + 1 < tangents.size(); ++i) {
            const Point u = tangents[i];
            if (NearlyZero(u.x * t.y - u.y * t.x) && SignOf(t.x * u.x) <= 0 && SignOf(t.y * u.y) <= 0) {
                tangents.pop_back();
                tangents.erase(tangents.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    return !tangents.empty();
}

enum class Fill { EvenOdd, NonZero };

bool OutlineContains(const std::vector<Point>& outline, Fill fill, Point p) {
    if (outline.empty()) return false;
    const auto [left, right] = std::minmax_element(outline.begin(), outline.end(),
                                                   [](Point a, Point b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(outline.begin(), outline.end(),
                                                   [](Point a, Point b) { return a.y < b.y; });
    if (p.x < left->x || p.x > right->x || p.y < top->y || p.y > bottom->y) return false;
    int winding = 0;
    int passes = 0;
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) winding += EdgeWinding(outline[k], outline[(k + 1) % n], p, passes);
    if (fill == Fill::EvenOdd) winding &= 1;
    if (winding != 0) return true;
    if (passes <= 1 || (passes & 1) != 0 || fill == Fill::EvenOdd) return (passes & 1) != 0;
    return PassesStayUnpaired(outline, p);
}

Point At(const HotSpot& h, std::size_t i) {
    return {static_cast<float>(h.Value(i)), static_cast<float>(h.Value(i + 1))};
}

bool PolygonAreaContains(const HotSpot& polygon, Point p) {
    const int n = PolygonPointCount(polygon);
    if (n < 3) return false;
    std::vector<Point> outline;
    outline.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) outline.push_back(At(polygon, static_cast<std::size_t>(2 * k)));
    return OutlineContains(outline, Fill::EvenOdd, p);
}

// The four corners in the order the browser walks them, from the first
// stored corner along x first.
bool RectangleAreaContains(const HotSpot& rectangle, Point p) {
    const Point a = At(rectangle, 0);
    const Point b = At(rectangle, 2);
    return OutlineContains({a, {b.x, a.y}, b, {a.x, b.y}}, Fill::NonZero, p);
}

// The radius the page's area gets: the writer's rounding of the stored one.
bool CircleAreaContains(const HotSpot& circle, int x, int y) {
    const std::int64_t r = RoundHalfEven(CircleRadius(circle));
    if (r <= 0) return false;
    const std::int64_t dx = static_cast<std::int64_t>(x) - circle.Value(0);
    const std::int64_t dy = static_cast<std::int64_t>(y) - circle.Value(1);
    return dx * dx + dy * dy <= r * r;
}

}  // namespace

bool BrowserAreaContains(const HotSpot& hotSpot, int x, int y) {
    const Point p{static_cast<float>(x), static_cast<float>(y)};
    switch (hotSpot.Kind) {
        case HotSpotKind::Polygon:
            return PolygonAreaContains(hotSpot, p);
        case HotSpotKind::Rectangle:
            return RectangleAreaContains(hotSpot, p);
        case HotSpotKind::Circle:
            return CircleAreaContains(hotSpot, x, y);
    }
    return false;
}

int FindBrowserAreaAt(const MapModel& doc, int x, int y) {
    for (int i = 0; i <= doc.LastHotSpot(); ++i) {
        if (BrowserAreaContains(doc.HotSpots[static_cast<std::size_t>(i)], x, y)) return i;
    }
    return kNotFound;
}

bool IsBrowserLink(const HotSpot& hotSpot) {
    return !hotSpot.URL.empty() || !hotSpot.HrefLeftOut;
}

BrowserTarget BrowserTargetAt(const MapModel& doc, int x, int y) {
    const int hit = FindBrowserAreaAt(doc, x, y);
    if (hit != kNotFound) {
        const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(hit)];
        if (IsBrowserLink(h)) return {BrowserTarget::Kind::Link, hit, h.URL};
        return {BrowserTarget::Kind::NoLink, hit, {}};
    }
    if (!doc.DefaultURL.empty()) return {BrowserTarget::Kind::DefaultLink, kNotFound, doc.DefaultURL};
    return {};
}

}  // namespace quorvel
