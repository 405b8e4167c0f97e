// The text of the main window's title bar, composed from the document: the
// program's name alone while no map is open, "Untitled" for a new map, and for
// a map with a file its path, the map name in brackets for an HTML map, and the
// type in double quotes.
#pragma once

#include <string>
#include <string_view>

#include "editing/map_model.h"

namespace quorvel {

inline constexpr std::string_view kProgramTitle = "Quorvel";

// "NCSA", "CERN" or "HTML".
std::string_view MapTypeName(MapType type);

// At most kMaxTextBytes bytes (LimitText).
std::string TitleBarText(const MapModel& doc);

// The same title as the window takes it: "[*]" right after the map's file (or
// "Untitled"), which Qt shows as "*" while the window is marked modified and
// leaves out otherwise; a "[*]" in a name is doubled, so that Qt shows it as
// it stands.
std::string WindowTitlePattern(const MapModel& doc);

}  // namespace quorvel
