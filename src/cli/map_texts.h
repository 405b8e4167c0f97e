// What the command line accepts as a map text (URL, Default URL, map name)
// and what a map file of a type can hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editing/map_model.h"
#include "mapfiles/hotspot_rules.h"

namespace quorvel::cli {

// The rules for a map text and an attribute name (MapTextProblem,
// AttributeNameProblem) are those of mapfiles/hotspot_rules.h, shared with
// the clipboard.

// Why `doc` cannot be written as a map file of `type`, or nothing when it can:
// an NCSA or CERN map file is made of lines, so a URL or the Default URL with
// a line break in it (which a page's map may hold) would change what the file
// means. The problem names the member, as "hotspots[2].url".
std::optional<std::string> LineBreakProblem(const MapModel& doc, MapType type);

}  // namespace quorvel::cli
