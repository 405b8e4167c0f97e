// Writing a map as the editor's Save Map As writes it, or printing its text.
#pragma once

#include <string>

#include "editing/map_model.h"
#include "editing/picture_size.h"

namespace quorvel::cli {

struct SaveTarget {
    std::string output;   // a file, or "-" for standard output
    MapType type = MapType::NCSA;
    std::string mapName;  // HTML only
    std::string picture;  // HTML only: the picture of the <img> line
};

// Standard output gets the text the file would hold (CR LF lines, a new HTML
// map with its <img> line); a file is written by the library's writer, which
// puts an HTML map into an existing page. False, with the message given, on
// failure. A map that an NCSA or CERN map file cannot hold (a URL with a line
// break) is refused; alt texts and attributes, which such a file has no place
// for, are left out with a warning.
bool SaveMap(const MapModel& doc, const SaveTarget& target);

// The SVG map over the picture file `picture` of `size`, into the file or
// printed for "-".
bool SaveSvgMap(const MapModel& doc, const std::string& output, const std::string& picture, PictureSize size);

// Whether `output` names an existing file, so that an HTML map would go into it.
bool IsExistingPage(const std::string& output);

}  // namespace quorvel::cli
