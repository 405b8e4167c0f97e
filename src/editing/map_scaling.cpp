#include "editing/map_scaling.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "text/ui_text.h"

namespace quorvel {

namespace {

// The count of values a HotSpot uses: four for rectangles and circles, 0 to
// LastCoord for polygons (never more than the entry holds), none for a kind
// the map writers skip.
std::size_t ValuesInUse(const HotSpot& h) {
    switch (h.Kind) {
        case HotSpotKind::Rectangle:
        case HotSpotKind::Circle:
            return std::min<std::size_t>(4, h.Coords.size());
        case HotSpotKind::Polygon: {
            const long wanted = static_cast<long>(h.LastCoord) + 1;
            return wanted <= 0 ? 0 : std::min(static_cast<std::size_t>(wanted), h.Coords.size());
        }
    }
    return 0;
}

ScaleFactor Reduced(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t common = std::gcd(numerator, denominator);
    return {numerator / common, denominator / common};
}

// What a number typed for a scale tells its user, one whole sentence each
// ("%1" the text as typed), for the factor and the percentage alike.
struct ScaleNumberTexts {
    const char* notANumber;
    const char* notAbove0;
};
constexpr ScaleNumberTexts kFactorTexts{QUORVEL_TRANSLATE_NOOP("MapScaling", "\"%1\" is not a scale factor"),
                                        QUORVEL_TRANSLATE_NOOP("MapScaling", "the scale factor must be above 0")};
constexpr ScaleNumberTexts kPercentageTexts{QUORVEL_TRANSLATE_NOOP("MapScaling", "\"%1\" is not a percentage"),
                                            QUORVEL_TRANSLATE_NOOP("MapScaling", "the percentage must be above 0")};

ScaleFactorParse Refused(const char* pattern, std::string_view text) {
    return {std::nullopt, FilledText(TranslatedText("MapScaling", pattern), {text})};
}

// Digits with at most one full stop, at least one digit: the exact fraction.
ScaleFactorParse ParseDecimal(std::string_view text, std::int64_t extraDenominator, const ScaleNumberTexts& what) {
    std::int64_t numerator = 0;
    std::int64_t denominator = extraDenominator;
    bool seenStop = false;
    bool seenDigit = false;
    for (const char c : text) {
        if (c == '.' && !seenStop) {
            seenStop = true;
            continue;
        }
        if (c < '0' || c > '9') return Refused(what.notANumber, text);
        seenDigit = true;
        // Both terms stay within kMaxScaleTerm.
        if (numerator > kMaxScaleTerm / 10 || (seenStop && denominator > kMaxScaleTerm / 10)) {
            return Refused(seenStop ? QUORVEL_TRANSLATE_NOOP("MapScaling", "\"%1\" has too many digits")
                                    : QUORVEL_TRANSLATE_NOOP("MapScaling", "\"%1\" is too large"),
                           text);
        }
        numerator = numerator * 10 + (c - '0');
        if (seenStop) denominator *= 10;
    }
    if (!seenDigit) return Refused(what.notANumber, text);
    if (numerator == 0) return Refused(what.notAbove0, text);
    return {Reduced(numerator, denominator), {}};
}

std::string AxisName(std::size_t valueIndex) { return valueIndex % 2 == 0 ? "x" : "y"; }

}  // namespace

ScaleFactorParse ParseScaleFactor(std::string_view text) { return ParseDecimal(text, 1, kFactorTexts); }

ScaleFactorParse ParseScalePercentage(std::string_view text) { return ParseDecimal(text, 100, kPercentageTexts); }

ScaleFactor FactorBetween(int from, int to) { return Reduced(to, from); }

std::int64_t ScaledValue(std::int64_t value, ScaleFactor factor) {
    const std::int64_t product = value * factor.numerator;
    const std::int64_t d = factor.denominator;
    // Floor division, then the remainder decides: below half down, above half
    // up, exactly half to the even neighbour.
    std::int64_t quotient = product / d;
    std::int64_t remainder = product % d;
    if (remainder < 0) {
        remainder += d;
        quotient -= 1;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > d || (twice == d && quotient % 2 != 0)) quotient += 1;
    return quotient;
}

ScaleResult ScaleMap(MapModel& doc, ScaleFactor xFactor, ScaleFactor yFactor) {
    std::vector<int> all(doc.HotSpots.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    return ScaleHotSpots(doc, all, xFactor, yFactor, 0, 0);
}

ScaleResult ScaleHotSpots(MapModel& doc, const std::vector<int>& indices, ScaleFactor xFactor, ScaleFactor yFactor,
                          int originX, int originY) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int16_t>::max();
    // All results first, so that a refusal leaves the map as it was.
    std::vector<std::vector<std::int16_t>> scaled(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const std::size_t i = static_cast<std::size_t>(indices[k]);
        const HotSpot& h = doc.HotSpots.at(i);
        const std::size_t count = ValuesInUse(h);
        scaled[k].reserve(count);
        for (std::size_t v = 0; v < count; ++v) {
            const std::int64_t origin = v % 2 == 0 ? originX : originY;
            const std::int64_t result = origin + ScaledValue(h.Coords[v] - origin, v % 2 == 0 ? xFactor : yFactor);
            if (result < lowest || result > highest) {
                return {false, FilledText(QUORVEL_TR("MapScaling", "HotSpot %1: its %2 value %3 would become %4, "
                                                                   "outside the range of map values (-32768 to 32767)"),
                                          {std::to_string(i), AxisName(v), std::to_string(h.Coords[v]),
                                           std::to_string(result)})};
            }
            scaled[k].push_back(static_cast<std::int16_t>(result));
        }
    }
    for (std::size_t k = 0; k < indices.size(); ++k) {
        std::copy(scaled[k].begin(), scaled[k].end(), doc.HotSpots[static_cast<std::size_t>(indices[k])].Coords.begin());
    }
    return {};
}

}  // namespace quorvel
