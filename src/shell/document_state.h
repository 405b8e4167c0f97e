// The document's flags and texts as the picture and document commands leave
// them: the reset that closes a map, the start of a new map, and the question
// about unsaved changes.
#pragma once

#include <string>

#include "editing/map_model.h"

namespace quorvel {

// Closing the map: no map open, no file, no name, no Default URL, an empty
// table with nothing selected, no unsaved changes. The picture, ImageLoaded and
// MapType stay.
void ResetDocument(MapModel& doc);

// New Map: an open, untitled, unmodified NCSA map named "Untitled" with an
// empty table and nothing selected.
void StartNewMap(MapModel& doc);

// "Save changes to file <MapFileName>?", at most kMaxTextBytes bytes.
std::string SaveChangesQuestion(const MapModel& doc);

}  // namespace quorvel
