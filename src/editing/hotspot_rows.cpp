#include "editing/hotspot_rows.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The hit radius of a circle, as CircleContains takes it.
std::int64_t HitRadius(const HotSpot& circle) { return RoundHalfEven(CircleRadius(circle) + 1.0); }

// The largest w with w * w <= n, for n >= 0.
std::int64_t IntegerSquareRoot(std::int64_t n) {
    auto w = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (w > 0 && w * w > n) --w;
    while ((w + 1) * (w + 1) <= n) ++w;
    return w;
}

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    if (b < 0) {
        a = -a;
        b = -b;
    }
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t CeilDivide(std::int64_t a, std::int64_t b) { return -FloorDivide(-a, b); }

int PointX(const HotSpot& h, int k) { return h.Value(static_cast<std::size_t>(2 * k)); }
int PointY(const HotSpot& h, int k) { return h.Value(static_cast<std::size_t>(2 * k) + 1); }

}  // namespace

void MergeRuns(std::vector<PixelRun>& runs) {
    if (runs.size() < 2) return;
    std::sort(runs.begin(), runs.end(), [](const PixelRun& a, const PixelRun& b) { return a.First < b.First; });
    std::size_t kept = 0;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        PixelRun& last = runs[kept];
        if (static_cast<std::int64_t>(runs[i].First) <= static_cast<std::int64_t>(last.Last) + 1) {
            last.Last = std::max(last.Last, runs[i].Last);
        } else {
            runs[++kept] = runs[i];
        }
    }
    runs.resize(kept + 1);
}

std::optional<PixelBox> HitBounds(const HotSpot& h) {
    switch (h.Kind) {
        case HotSpotKind::Rectangle:
            return PixelBox{std::min(h.Value(0), h.Value(2)), std::min(h.Value(1), h.Value(3)),
                            std::max(h.Value(0), h.Value(2)), std::max(h.Value(1), h.Value(3))};
        case HotSpotKind::Circle: {
            const auto r = static_cast<int>(HitRadius(h));
            return PixelBox{h.Value(0) - r, h.Value(1) - r, h.Value(0) + r, h.Value(1) + r};
        }
        case HotSpotKind::Polygon: {
            const int n = PolygonPointCount(h);
            if (n == 0) return std::nullopt;
            PixelBox box{PointX(h, 0), PointY(h, 0), PointX(h, 0), PointY(h, 0)};
            for (int k = 1; k < n; ++k) {
                box.Left = std::min(box.Left, PointX(h, k));
                box.Right = std::max(box.Right, PointX(h, k));
                box.Top = std::min(box.Top, PointY(h, k));
                box.Bottom = std::max(box.Bottom, PointY(h, k));
            }
            return box;
        }
    }
    return std::nullopt;
}

HotSpotRows::HotSpotRows(const HotSpot& hotSpot) : hotSpot_(hotSpot) {
    if (hotSpot.Kind != HotSpotKind::Polygon) return;
    const int n = PolygonPointCount(hotSpot);
    edges_.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const int next = (k + 1) % n;
        edges_.push_back({PointX(hotSpot, k), PointY(hotSpot, k), PointX(hotSpot, next), PointY(hotSpot, next)});
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.MinY() < b.MinY(); });
}

void HotSpotRows::Row(int y, std::vector<PixelRun>& runs) {
    runs.clear();
    switch (hotSpot_.Kind) {
        case HotSpotKind::Rectangle: {
            const PixelBox box = *HitBounds(hotSpot_);
            if (box.Top <= y && y <= box.Bottom) runs.push_back({box.Left, box.Right});
            return;
        }
        case HotSpotKind::Circle: {
            const std::int64_t r = HitRadius(hotSpot_);
            const std::int64_t dy = static_cast<std::int64_t>(y) - hotSpot_.Value(1);
            if (dy * dy > r * r) return;
            const auto w = static_cast<int>(IntegerSquareRoot(r * r - dy * dy));
            runs.push_back({hotSpot_.Value(0) - w, hotSpot_.Value(0) + w});
            return;
        }
        case HotSpotKind::Polygon:
            PolygonRow(y, runs);
            return;
    }
}

// A point of the row is inside when it lies on the outline, or when the ray
// from it towards +x crosses the outline an odd number of times. An edge that
// spans the row half-open crosses it at the exact fraction X; the ray from an
// integer x crosses there exactly when X > x, which for integers is the same
// as ceil(X) > x. So the sorted ceilings, taken in pairs [c0, c1), are the
// runs of the even-odd rule; the outline's own pixels are added to them.
void HotSpotRows::PolygonRow(int y, std::vector<PixelRun>& runs) {
    while (nextEdge_ < edges_.size() && edges_[nextEdge_].MinY() <= y) active_.push_back(edges_[nextEdge_++]);
    std::erase_if(active_, [y](const Edge& e) { return e.MaxY() < y; });

    crossings_.clear();
    for (const Edge& e : active_) {
        if (e.ay == e.by) {
            // A horizontal edge (or a single vertex) on this row is outline.
            runs.push_back({static_cast<int>(std::min(e.ax, e.bx)), static_cast<int>(std::max(e.ax, e.bx))});
            continue;
        }
        // X = ax + (y - ay) * (bx - ax) / (by - ay)
        const std::int64_t numerator = (y - e.ay) * (e.bx - e.ax);
        const std::int64_t denominator = e.by - e.ay;
        if (numerator % denominator == 0) {
            const auto x = static_cast<int>(e.ax + numerator / denominator);
            runs.push_back({x, x});  // the edge passes through a pixel of the row
        }
        if ((e.ay > y) != (e.by > y)) crossings_.push_back(e.ax + CeilDivide(numerator, denominator));
    }
    std::sort(crossings_.begin(), crossings_.end());
    for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
        if (crossings_[i] < crossings_[i + 1]) {
            runs.push_back({static_cast<int>(crossings_[i]), static_cast<int>(crossings_[i + 1] - 1)});
        }
    }
    MergeRuns(runs);
}

}  // namespace quorvel
