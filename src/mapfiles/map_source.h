// The three texts of a map, line by line (each line without its line end).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

std::vector<std::string> NcsaLines(const MapDocument& doc);
std::vector<std::string> CernLines(const MapDocument& doc);

// The HTML client-side map: the <img> line (when withImgLine), the <map> line,
// one area line per HotSpot, the default line and "</map>". `imageName` is the
// picture's path as the picture layer reports it; only the part after its last
// "/", "\" or ":" is written.
std::vector<std::string> HtmlLines(const MapDocument& doc, std::string_view imageName, std::string_view mapName,
                                   bool withImgLine = true);

// The <area> line of one HotSpot, as HtmlLines writes it; empty for a kind
// code no format knows.
std::string HtmlAreaLine(const HotSpot& h);

// The part of a picture's path after its last "/", "\" or ":".
std::string PictureFileName(std::string_view imageName);

}  // namespace quorvel
