// Writing a map to a file: NCSA, CERN, a new HTML file, or into an existing page.
// Every write replaces its target atomically; on any failure the target is left
// exactly as it was and the result names the file and the reason.
#pragma once

#include <string>

#include "editing/map_model.h"
#include "storage/file_result.h"

namespace quorvel {

// An NCSA or CERN map with a line break in a URL is refused, the file left as
// it was (ServerMapRefusal).
// A new HTML file, and a new map put into a page, refer to the picture from
// `fileName` (ReferToPicture); the result's warning says when that reference
// does not find it.
FileResult WriteMapFile(const MapModel& doc, const std::string& fileName, MapType type,
                        const std::string& mapName, const std::string& imageName);

// Puts the map into an existing page: replaces the map of that name, or inserts
// a new one after <HTML> (or at the start of the page).
FileResult InsertMapIntoHtml(const MapModel& doc, const std::string& fileName, const std::string& mapName,
                             const std::string& imageName);

}  // namespace quorvel
