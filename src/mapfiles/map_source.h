// The three texts of a map, line by line (each line without its line end).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

std::vector<std::string> NcsaLines(const MapDocument& doc);
std::vector<std::string> CernLines(const MapDocument& doc);

// Whether the HotSpot has one of the three kinds that the formats write; others
// produce no line.
bool IsWritable(const HotSpot& h);

// The HTML client-side map: the <img> line (when withImgLine), the <map> line,
// one area line per HotSpot, the default line and "</map>". `imageName` is the
// picture's path as the picture layer reports it; the <img> refers to it from
// the file `savedFile` (ReferToPicture): by its path relative to that file,
// or, in the same folder or with no file, by the part after its last "/", "\"
// or ":" alone, percent-encoded where a browser would otherwise ask for
// another file (PictureUrl). Attribute values are escaped
// (EscapeAttributeValue), so that a URL without "&", a double quote or a
// carriage return stands exactly as stored.

std::vector<std::string> HtmlLines(const MapDocument& doc, std::string_view imageName, std::string_view mapName,
                                   bool withImgLine = true, std::string_view savedFile = {});

// A HotSpot's area tag: shape, coords and href in that order, then alt when the
// HotSpot has one, then its kept attributes in their order; " />" ends it in
// place of ">" when `selfClosing`.
std::string HtmlAreaTag(const HotSpot& h, bool selfClosing = false);

// The default area's tag: href with the Default URL, or nohref when that is
// empty, then the given attributes.
std::string HtmlDefaultAreaTag(std::string_view defaultURL, const std::vector<AreaAttribute>& attributes = {},
                               bool selfClosing = false);

// The <area> line of one HotSpot, as HtmlLines writes it (HtmlAreaTag); empty
// for a kind code no format knows.
std::string HtmlAreaLine(const HotSpot& h);

// The part of a picture's path after its last "/", "\" or ":".
std::string PictureFileName(std::string_view imageName);

}  // namespace quorvel
