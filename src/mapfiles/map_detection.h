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

struct PageMapList {
    std::vector<std::string> names;  // as ListHtmlMaps gives them
    // Why the page cannot be read (its reason only, without the file's name):
    // it cannot be opened, or it declares an encoding Quorvel does not know.
    std::optional<std::string> problem;
};

PageMapList ListPageMaps(const std::string& fileName);

// The encoding the page is read in, as browsers name it ("windows-1252");
// empty when the file cannot be read or names an encoding Quorvel does not
// know.
std::string PageEncodingOfFile(const std::string& fileName);

}  // namespace quorvel
