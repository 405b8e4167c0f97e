/*
 * Builds the warning texts for map files, along with the tests that tell whether two of them
 * apply. The NCSA checks scan a document's HotSpots and stop at the first match; their texts come
 * from separate functions, so a caller asks the check first. The read warnings take counts instead
 * and serve as their own check, returning an empty string when there is nothing to report.
 */
#include "shell/map_file_notices.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvel {

namespace {

std::string Counted(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "1 coordinate was", "3 coordinates were".
std::string CoordinatesWere(int count) {
    return Counted(count, "coordinate was", "coordinates were");
}

}  // namespace

bool HasLongNcsaPolygon(const MapDocument& doc) {
    return std::any_of(doc.HotSpots.begin(), doc.HotSpots.end(), [](const HotSpot& h) {
        // The comparison is strict: a polygon of exactly 100 points passes unreported, one of 101
        // does not.
        return h.Kind == HotSpotKind::Polygon && PolygonPointCount(h) > kNcsaServerPolygonPoints;
    });
}

std::string LongNcsaPolygonWarning() {
    return "This map holds a polygon of more than " + std::to_string(kNcsaServerPolygonPoints) +
           " points. Common NCSA servers ignore its points after the " + std::to_string(kNcsaServerPolygonPoints) +
           "th; the map is saved in full all the same.";
}

namespace {

// The values of a HotSpot that its NCSA line holds: the complete points of a
// polygon, the two corners of a rectangle, a circle's centre and edge point.
std::size_t NcsaValueCount(const HotSpot& h) {
    switch (h.Kind) {
    case HotSpotKind::Polygon:
        // The clamp comes before the multiplication because a negative count cast to size_t would
        // become huge. A triangle gives 2 * 3 = 6 values.
        return 2 * static_cast<std::size_t>(std::max(0, PolygonPointCount(h)));
    case HotSpotKind::Rectangle:
    case HotSpotKind::Circle:
        return 4;
    }
    return 0;
}

// Reads no further than NcsaValueCount, so a value beyond a polygon's last complete point has no
// say.
bool HasNegativeValue(const HotSpot& h) {
    for (std::size_t i = 0; i < NcsaValueCount(h); ++i)
        if (h.Value(i) < 0) return true;
    return false;
}

}  // namespace

bool HasNegativeNcsaCoordinate(const MapDocument& doc) {
    return std::any_of(doc.HotSpots.begin(), doc.HotSpots.end(), HasNegativeValue);
}

std::string NegativeNcsaCoordinateWarning() {
    return "This map holds HotSpots with points left of or above the picture (negative coordinates). Common NCSA "
           "servers misread negative coordinates, so those HotSpots do not work there as they do here; the map is "
           "saved in full all the same.";
}

std::string ReadLossWarning(const std::string& fileName, int droppedHotSpots, int droppedValues) {
    std::string lost;
    if (droppedHotSpots > 0) lost = Counted(droppedHotSpots, "HotSpot", "HotSpots");
    if (droppedValues > 0) {
        if (!lost.empty()) lost += " and ";
        lost += Counted(droppedValues, "polygon value", "polygon values");
    }
    if (lost.empty()) return {};
    // The verb follows the total, not either part: 1 HotSpot and 1 polygon value make 2, hence
    // "were".
    return "The map in " + fileName + " holds more than the editor can keep: " + lost +
           (droppedHotSpots + droppedValues == 1 ? " was" : " were") + " left out.";
}

std::string ReadAdjustmentWarning(const std::string& fileName, int roundedValues, int clampedValues) {
    std::string changed;
    if (roundedValues > 0) changed = CoordinatesWere(roundedValues) + " not whole pixels and rounded to the nearest";
    // Each part brings its own verb, so 1 rounded and 2 clamped values give "1 coordinate was ...,
    // and 2 coordinates were beyond -32768 to 32767 ...".
    if (clampedValues > 0) {
        if (!changed.empty()) changed += ", and ";
        changed += CoordinatesWere(clampedValues) + " beyond " +
                   std::to_string(std::numeric_limits<std::int16_t>::min()) + " to " +
                   std::to_string(std::numeric_limits<std::int16_t>::max()) + " and held at the nearer end";
    }
    if (changed.empty()) return {};
    return "The map in " + fileName + " holds coordinates the editor cannot keep as they are: " + changed + ".";
}

}  // namespace quorvel
