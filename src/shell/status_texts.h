// The texts of the main window's status bar: the zoom, the picture pixel under
// the cursor and the selected HotSpot's geometry, as the map stores it.
#pragma once

#include <string>

#include "editing/map_model.h"
#include "editing/view_transform.h"

namespace quorvel {

// "100%", "33.3%", "12.5%", "1600%": one decimal where the step has one.
std::string ZoomText(const ViewTransform& view);
// "x 312, y 48".
std::string CursorText(int x, int y);
// The selected HotSpot's kind and coordinates: "Rectangle 10,20 - 50,40",
// "Circle 120,90 radius 30", "Polygon of 4 points 20,60 - 90,140" (a
// polygon's bounding box); nothing without a selection.
std::string SelectionText(const MapModel& doc);
// "Page in windows-1252" for a map read from or saved into a page; nothing
// for a map that is in no page.
std::string PageEncodingText(const MapModel& doc);

}  // namespace quorvel
