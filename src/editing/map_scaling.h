// Scaling a whole map: every value of every HotSpot times a factor, as when the
// picture under the map is shown or saved at another size.
//
// The factors are exact fractions (a typed decimal "0.3" is 3/10, a new width
// of 250 for a picture of 400 is 250/400), so that the rounding of a product
// that lies exactly halfway is decided on the exact value, not on a binary
// approximation of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

// numerator / denominator, both above 0.
struct ScaleFactor {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;

    bool operator==(const ScaleFactor&) const = default;
    bool IsOne() const { return numerator == denominator; }
};

// The largest numerator or denominator a factor may have: large enough for any
// factor typed with up to nine decimals or made of two picture sizes, small
// enough that a 16-bit value times it never leaves 64 bits.
inline constexpr std::int64_t kMaxScaleTerm = 1'000'000'000'000;

struct ScaleFactorParse {
    std::optional<ScaleFactor> factor;
    std::string problem;  // why the text is not a factor; empty on success
};

// A factor written as a decimal number above 0 ("2", "0.5", "1.25", ".75"):
// digits with at most one full stop, no sign, no exponent.
ScaleFactorParse ParseScaleFactor(std::string_view text);

// The factor of a percentage written as a decimal number ("50", "37.5").
ScaleFactorParse ParseScalePercentage(std::string_view text);

// The factor that turns `from` into `to` (both above 0).
ScaleFactor FactorBetween(int from, int to);

// value * factor, rounded to the nearest integer with an exact half going to
// the even neighbour (as RoundHalfEven rounds), computed exactly.
std::int64_t ScaledValue(std::int64_t value, ScaleFactor factor);

struct ScaleResult {
    bool ok = true;
    std::string message;  // why the map was not scaled; empty on success
};

// Scales each x value of every HotSpot by `xFactor` and each y value by
// `yFactor`: a polygon's vertices, a rectangle's two corners, a circle's centre
// and its point on the circle alike. Only the values a HotSpot uses change.
// When any result would leave the signed 16-bit range, nothing changes and the
// message names the HotSpot and the value. Neither MapModified nor the
// selection is touched: one call is the whole step a command can undo.
ScaleResult ScaleMap(MapModel& doc, ScaleFactor xFactor, ScaleFactor yFactor);

// As ScaleMap, for the HotSpots at `indices` alone and about the point
// (originX, originY): each value's distance from the origin is scaled, so
// that the origin stays where it is (a selection scaled about a corner of the
// box around it).
ScaleResult ScaleHotSpots(MapModel& doc, const std::vector<int>& indices, ScaleFactor xFactor, ScaleFactor yFactor,
                          int originX, int originY);

}  // namespace quorvel
