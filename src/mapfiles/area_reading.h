// What an <area> tag means to the map: a HotSpot, or the map's default area.
#pragma once

#include <string>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

struct AreaReading {
    bool isDefault = false;  // shape="default": the area stands for the Default URL
    HotSpot hotSpot;         // every other shape
    std::string url;         // the href, for the default area too
    int roundedValues = 0;   // coordinates that were not whole pixels
    int clampedValues = 0;   // coordinates (and radii) beyond what a HotSpot holds (-32768 to 32767)
    int droppedValues = 0;   // polygon values beyond kMaxPolygonValues
};

// Reads an area from the attributes of its tag (names lower-cased, values
// decoded) as browsers take them: the shape rect/rectangle, circle/circ,
// poly/polygon or default in any letter case, any other or none a rectangle;
// the coordinates by HTML's rules for a list of numbers, each rounded to the
// nearest whole pixel (an exact half to the even one); a circle's radius turned
// into a point on the circle (PlaceCircleEdge). An area browsers never hit (too
// few values, a radius of 0 or less) reads as a HotSpot they never hit. href is
// the URL (an area without one keeps that, HotSpot::HrefLeftOut, and nohref is
// kept as HotSpot::NoHref), alt the alt text; every other attribute but shape
// and coords is kept in order. No text is cut, however long.
AreaReading ReadArea(const std::vector<AreaAttribute>& attributes);

}  // namespace quorvel
