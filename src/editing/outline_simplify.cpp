#include "editing/outline_simplify.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quorvel {
namespace {

std::int64_t Cross(PixelPoint o, PixelPoint a, PixelPoint b) {
    return static_cast<std::int64_t>(a.x - o.x) * (b.y - o.y) - static_cast<std::int64_t>(a.y - o.y) * (b.x - o.x);
}

std::int64_t Dot(PixelPoint o, PixelPoint a, PixelPoint b) {
    return static_cast<std::int64_t>(a.x - o.x) * (b.x - o.x) + static_cast<std::int64_t>(a.y - o.y) * (b.y - o.y);
}

// `p` lies on the line from `before` to `after`, strictly between them (a
// point where the outline turns back is no such point).
bool Between(PixelPoint before, PixelPoint p, PixelPoint after) {
    if (p == before || p == after) return false;
    return Cross(before, p, after) == 0 && Dot(p, before, after) < 0;
}

double SquaredDistanceToSegment(PixelPoint p, PixelPoint a, PixelPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double px = p.x - a.x, py = p.y - a.y;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? (px * dx + py * dy) / length : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = px - t * dx, ey = py - t * dy;
    return ex * ex + ey * ey;
}

// Douglas-Peucker over points[first..last] (indices into a ring, `last` may
// pass the end and wraps): marks in `keep` the points that stay. Worked with a
// stack of its own, since an outline may have many thousands of points.
void MarkKept(const std::vector<PixelPoint>& ring, std::size_t first, std::size_t last, double squaredTolerance,
              std::vector<bool>& keep) {
    const std::size_t n = ring.size();
    std::vector<std::pair<std::size_t, std::size_t>> pending{{first, last}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        if (b <= a + 1) continue;
        const PixelPoint pa = ring[a % n], pb = ring[b % n];
        double farthest = -1;
        std::size_t at = a;
        // Of equally far points the one nearest the middle, so that a regular
        // outline (a comb, a staircase) is split evenly and not point by point.
        const std::size_t middle = a + (b - a) / 2;
        auto offMiddle = [middle](std::size_t i) { return i > middle ? i - middle : middle - i; };
        for (std::size_t i = a + 1; i < b; ++i) {
            const double d = SquaredDistanceToSegment(ring[i % n], pa, pb);
            if (d > farthest || (d == farthest && offMiddle(i) < offMiddle(at))) {
                farthest = d;
                at = i;
            }
        }
        if (farthest <= squaredTolerance) continue;
        keep[at % n] = true;
        pending.push_back({a, at});
        pending.push_back({at, b});
    }
}

std::size_t FarthestFrom(const std::vector<PixelPoint>& ring, PixelPoint p) {
    std::size_t at = 0;
    std::int64_t farthest = -1;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::int64_t dx = ring[i].x - p.x, dy = ring[i].y - p.y;
        if (dx * dx + dy * dy > farthest) {
            farthest = dx * dx + dy * dy;
            at = i;
        }
    }
    return at;
}

}  // namespace

std::vector<PixelPoint> DropStraightPoints(const std::vector<PixelPoint>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return outline;
    auto straight = [&](std::size_t i) { return Between(outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]); };
    // Begin at a corner, so that the run that holds the first point is not cut.
    std::size_t start = 0;
    while (start < n && straight(start)) ++start;
    if (start == n) return outline;
    std::vector<PixelPoint> kept{outline[start]};
    for (std::size_t k = 1; k < n; ++k) {
        const PixelPoint p = outline[(start + k) % n];
        const PixelPoint next = outline[(start + k + 1) % n];
        if (!Between(kept.back(), p, next)) kept.push_back(p);
    }
    return kept;
}

std::vector<PixelPoint> SimplifyOutline(const std::vector<PixelPoint>& outline, double tolerance) {
    std::vector<PixelPoint> ring = DropStraightPoints(outline);
    if (tolerance <= 0 || ring.size() < 4) return ring;
    const std::size_t n = ring.size();
    const std::size_t far = FarthestFrom(ring, ring[0]);
    std::vector<bool> keep(n, false);
    keep[0] = keep[far] = true;
    const double squared = tolerance * tolerance;
    MarkKept(ring, 0, far, squared, keep);
    MarkKept(ring, far, n, squared, keep);
    std::vector<PixelPoint> simplified;
    for (std::size_t i = 0; i < n; ++i) {
        if (keep[i]) simplified.push_back(ring[i]);
    }
    return simplified;
}

std::vector<PixelPoint> SimplifyOutlineWithin(const std::vector<PixelPoint>& outline, double tolerance,
                                              std::size_t maxPoints) {
    std::vector<PixelPoint> simplified = SimplifyOutline(outline, tolerance);
    // Each round keeps fewer points, down to the two ends of the longest span.
    while (simplified.size() > maxPoints && maxPoints >= 2) {
        tolerance = std::max(tolerance * 1.5, 0.5);
        simplified = SimplifyOutline(outline, tolerance);
    }
    return simplified;
}

}  // namespace quorvel
