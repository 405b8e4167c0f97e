// The notices of the map file commands that are this editor's own: a polygon
// that common NCSA servers cut short, and what a read had to leave out.
#pragma once

#include <string>

#include "editing/map_model.h"

namespace quorvel {

// Common NCSA servers read no more than this many points of a polygon.
inline constexpr int kNcsaServerPolygonPoints = 100;

// True when some polygon of the map has more points than those servers read.
bool HasLongNcsaPolygon(const MapDocument& doc);
std::string LongNcsaPolygonWarning();

// Says how many HotSpots and values a read left out; empty when it left out
// nothing.
std::string ReadLossWarning(const std::string& fileName, int droppedHotSpots, int droppedValues);

}  // namespace quorvel
