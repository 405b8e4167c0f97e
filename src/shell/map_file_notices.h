// The notices of the map file commands that are this editor's own: a polygon
// that common NCSA servers cut short, negative coordinates they misread, what
// a read had to leave out, and the coordinates it had to round or hold.
#pragma once

#include <string>

#include "editing/map_model.h"

namespace quorvel {

// Common NCSA servers read no more than this many points of a polygon.
inline constexpr int kNcsaServerPolygonPoints = 100;

// True when some polygon of the map has more points than those servers read.
bool HasLongNcsaPolygon(const MapModel& doc);
std::string LongNcsaPolygonWarning();

// True when some value an NCSA map file would hold is negative (a HotSpot
// reaching left of or above the picture). Common NCSA servers do not read
// such values: there a rectangle or polygon with one is never hit, and a
// circle may take every click.
bool HasNegativeNcsaCoordinate(const MapModel& doc);
std::string NegativeNcsaCoordinateWarning();

// Says how many HotSpots and values a read left out; empty when it left out
// nothing.
std::string ReadLossWarning(const std::string& fileName, int droppedHotSpots, int droppedValues);

// Says how many coordinates of a page's map were not whole pixels and were
// rounded, and how many lay beyond the range of map values and were held at
// its nearer end; empty when none were.
std::string ReadAdjustmentWarning(const std::string& fileName, int roundedValues, int clampedValues);

}  // namespace quorvel
