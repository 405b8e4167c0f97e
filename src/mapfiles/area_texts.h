// What of a map only an HTML map can hold: the alt texts of its areas and the
// other attributes their tags carried in a page.
#pragma once

#include <string>

#include "editing/map_model.h"

namespace quorvel {

// True when some HotSpot has an alt text (alt="" included) or kept attributes.
bool HasAreaTexts(const MapModel& doc);

// The warning given once when such a map is saved as an NCSA or CERN map file,
// which has no place for them.
std::string AreaTextsLostWarning(MapType type);

}  // namespace quorvel
