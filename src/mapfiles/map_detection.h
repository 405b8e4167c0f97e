// Finding a file's map type from its content, and listing the maps of a page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

MapType DetectMapType(const std::string& fileName);

// The names of the page's maps (each its name, or its id when it has no name)
// in tree order, as an HTML parser finds them, duplicates kept; empty when the
// file cannot be read.
std::vector<std::string> ListHtmlMaps(const std::string& fileName);

// The names as ListHtmlMaps gives them, or why the page cannot be read as HTML
// ("FILE: the page is 80 MB, more than ...": unreadable, in an encoding
// Quorvel does not know, beyond a page's limits, or out of memory in the
// parser).
struct PageMapList {
    std::vector<std::string> names;
    std::optional<std::string> problem;
};
PageMapList ReadPageMapList(const std::string& fileName);

// Why the page would not be read as HTML, told without parsing it ("FILE: the
// page nests elements more than 1024 deep (line 3), ..."), or nothing.
std::optional<std::string> WhyPageIsRefused(const std::string& fileName);

// The encoding the page is read in, as browsers name it ("windows-1252");
// empty when the file cannot be read or names an encoding Quorvel does not
// know.
std::string PageEncodingOfFile(const std::string& fileName);

}  // namespace quorvel
