#include "shell/map_file_notices.h"

#include <algorithm>

namespace quorvel {

namespace {

std::string Counted(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

bool HasLongNcsaPolygon(const MapDocument& doc) {
    return std::any_of(doc.HotSpots.begin(), doc.HotSpots.end(), [](const HotSpot& h) {
        return h.Kind == HotSpotKind::Polygon && PolygonPointCount(h) > kNcsaServerPolygonPoints;
    });
}

std::string LongNcsaPolygonWarning() {
    return "This map holds a polygon of more than " + std::to_string(kNcsaServerPolygonPoints) +
           " points. Common NCSA servers ignore its points after the " + std::to_string(kNcsaServerPolygonPoints) +
           "th; the map is saved in full all the same.";
}

std::string ReadLossWarning(const std::string& fileName, int droppedHotSpots, int droppedValues) {
    std::string lost;
    if (droppedHotSpots > 0) lost = Counted(droppedHotSpots, "HotSpot", "HotSpots");
    if (droppedValues > 0) {
        if (!lost.empty()) lost += " and ";
        lost += Counted(droppedValues, "polygon value", "polygon values");
    }
    if (lost.empty()) return {};
    return "The map in " + fileName + " holds more than the editor can keep: " + lost +
           (droppedHotSpots + droppedValues == 1 ? " was" : " were") + " left out.";
}

}  // namespace quorvel
