// Finding a file's map type from its content, and listing the maps of a page.
#pragma once

#include <string>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

MapType DetectMapType(const std::string& fileName);

// The names of the page's maps (each its name, or its id when it has no name)
// in tree order, as an HTML parser finds them, duplicates kept; empty when the
// file cannot be read.
std::vector<std::string> ListHtmlMaps(const std::string& fileName);

}  // namespace quorvel
