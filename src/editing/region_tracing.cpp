/*
 * Turns a clicked pixel into polygon vertices, or into a message saying why there are none. The
 * settings are clamped, the matching pixels are filled into a mask, and the mask's outer outline
 * is simplified within the point limit. A union first marks an existing polygon's pixels in the
 * same mask and keeps the part connected to the click. Both paths end in OutlinePolygon, whose
 * range check is what lets PolygonHotSpot narrow coordinates to 16 bits.
 */
#include "editing/region_tracing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "editing/hotspot_rows.h"
#include "editing/outline_simplify.h"
#include "editing/outline_trace.h"
#include "text/ui_text.h"

namespace quorvel {
namespace {

// Told to the user in the editor's language (English from quorvel-map).
std::string OffPicture() { return QUORVEL_TR("RegionTracing", "The point lies outside the picture."); }
std::string TooThin() {
    return QUORVEL_TR("RegionTracing", "The region is too thin to trace: its outline has fewer than three corners.");
}
std::string TooFar() { return QUORVEL_TR("RegionTracing", "The region reaches beyond x or y 32767, which no map can hold."); }
std::string Apart() {
    return QUORVEL_TR("RegionTracing", "The region does not touch the selected polygon, so it cannot be added to it.");
}

// Marks in `mask` the pixels of the picture that `polygon` contains, by the
// hit rules, row by row.
void AddPolygonPixels(RegionMask& mask, const HotSpot& polygon) {
    const std::optional<PixelBox> box = HitBounds(polygon);
    if (!box) return;
    const int top = std::max(box->Top, 0), bottom = std::min(box->Bottom, mask.height - 1);
    if (top > bottom) return;
    HotSpotRows rows(polygon);
    std::vector<PixelRun> runs;
    // Rows above the picture are still fetched, and their runs dropped: a box from -3 to 5
    // discards three rows before marking row 0.
    for (int y = box->Top; y <= bottom; ++y) {
        rows.Row(y, runs);
        if (y < top) continue;
        std::uint8_t* row = mask.cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width);
        for (const PixelRun& run : runs) {
            // A run of -4 to 2 marks 0 to 2. One wholly beside the picture gives first > last, and
            // the test keeps that negative length from reaching memset as a huge size.
            const int first = std::max(run.First, 0), last = std::min(run.Last, mask.width - 1);
            if (first <= last) std::memset(row + first, 1, static_cast<std::size_t>(last - first + 1));
        }
    }
}

// Whether any pixel of `part` is one that the polygon contributed.
bool Overlaps(const RegionMask& part, const RegionMask& polygonPixels) {
    // Cells are paired by index, so both masks must have the same dimensions.
    for (std::size_t i = 0; i < part.cells.size(); ++i) {
        if (part.cells[i] != 0 && polygonPixels.cells[i] != 0) return true;
    }
    return false;
}

}  // namespace

TraceSettings ClampedTraceSettings(TraceSettings settings) {
    settings.tolerance = std::clamp(settings.tolerance, 0, kMaxTraceTolerance);
    // NaN is tested first because it compares false with both limits and would come through
    // std::clamp unchanged.
    settings.simplify = std::isnan(settings.simplify) ? 0.0 : std::clamp(settings.simplify, 0.0, kMaxTraceSimplify);
    return settings;
}

TraceResult OutlinePolygon(const RegionMask& region, double simplify) {
    TraceResult result;
    result.points = SimplifyOutlineWithin(TraceOuterOutline(region), simplify,
                                          static_cast<std::size_t>(kMaxPolygonPoints));
    if (result.points.size() < 3) result.problem = TooThin();
    const bool tooFar = std::any_of(result.points.begin(), result.points.end(),
                                    [](PixelPoint p) { return p.x > INT16_MAX || p.y > INT16_MAX; });
    // Tested last, so this message replaces TooThin when both apply. The points stay filled in
    // either case; only `problem` marks the failure.
    if (tooFar) result.problem = TooFar();
    return result;
}

TraceResult TraceRegion(const PixelView& picture, PixelPoint seed, const TraceSettings& settings) {
    if (picture.Empty() || !picture.Holds(seed.x, seed.y)) return {{}, OffPicture()};
    const TraceSettings s = ClampedTraceSettings(settings);
    return OutlinePolygon(FillRegion(picture, seed, s.tolerance), s.simplify);
}

TraceResult TraceUnion(const PixelView& picture, PixelPoint seed, const TraceSettings& settings,
                       const HotSpot& polygon) {
    if (picture.Empty() || !picture.Holds(seed.x, seed.y)) return {{}, OffPicture()};
    const TraceSettings s = ClampedTraceSettings(settings);
    RegionMask joined = FillRegion(picture, seed, s.tolerance);
    // Copied for its dimensions; the cells are then cleared, while count and bounds still describe
    // the fill and are not read here.
    RegionMask polygonPixels = joined;
    std::fill(polygonPixels.cells.begin(), polygonPixels.cells.end(), std::uint8_t{0});
    AddPolygonPixels(polygonPixels, polygon);
    for (std::size_t i = 0; i < joined.cells.size(); ++i) joined.cells[i] |= polygonPixels.cells[i];
    // Diagonal contact is enough to join: a region ending at (4,4) meets a polygon starting at
    // (5,5).
    const RegionMask part = ConnectedPart(joined, seed);
    if (!Overlaps(part, polygonPixels)) return {{}, Apart()};
    return OutlinePolygon(part, s.simplify);
}

HotSpot PolygonHotSpot(const std::vector<PixelPoint>& points) {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords.clear();
    for (const PixelPoint& p : points) {
        h.Coords.push_back(static_cast<std::int16_t>(p.x));
        h.Coords.push_back(static_cast<std::int16_t>(p.y));
    }
    // The index of the last value, not a count: three points give six values and 5; no points give
    // -1.
    h.LastCoord = static_cast<std::int16_t>(h.Coords.size() - 1);
    return h;
}

}  // namespace quorvel
