// Tracing a region of the picture into a polygon HotSpot: the region a click
// selects (region_fill.h), its outer outline (outline_trace.h) and the outline
// simplified within the polygon limit (outline_simplify.h). The Trace tool and
// `quorvel-map trace` both come here, so they make the same polygon.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/map_model.h"
#include "editing/pixel_view.h"
#include "editing/region_fill.h"

namespace quorvel {

// How a click selects a region and how closely the polygon follows it.
struct TraceSettings {
    int tolerance = 32;     // colour: 0 (the clicked colour only) to 255
    double simplify = 0.75;  // picture pixels the outline may move; 0 keeps every corner

    bool operator==(const TraceSettings&) const = default;
};
inline constexpr int kMaxTraceTolerance = 255;
inline constexpr double kMaxTraceSimplify = 100.0;

// The settings with each value brought into its range (a negative or NaN
// simplification becomes 0).
TraceSettings ClampedTraceSettings(TraceSettings settings);

// The polygon of a traced region: its vertices, and a message when there is
// none (the point is off the picture, or the region is too thin for three
// corners).
struct TraceResult {
    std::vector<PixelPoint> points;
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// The polygon following the outline of `region`, simplified by `simplify`
// pixels and never over the polygon limit.
TraceResult OutlinePolygon(const RegionMask& region, double simplify);

// The region at `seed`, traced.
TraceResult TraceRegion(const PixelView& picture, PixelPoint seed, const TraceSettings& settings);

// The region at `seed` joined with the pixels `polygon` contains (clipped to
// the picture), traced as one outline. A message when they do not touch.
TraceResult TraceUnion(const PixelView& picture, PixelPoint seed, const TraceSettings& settings,
                       const HotSpot& polygon);

// The points as the values of a polygon HotSpot (no URL).
HotSpot PolygonHotSpot(const std::vector<PixelPoint>& points);

}  // namespace quorvel
