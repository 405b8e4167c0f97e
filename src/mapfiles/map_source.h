// The three texts of a map, line by line (each line without its line end).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

// The server-side map texts. A URL is one field of its line: the blanks
// inside it (space, tab, vertical tab, form feed) are written percent-encoded
// ("%20", "%09", "%0B", "%0C"), which is the same URL to a web server, and so
// are line breaks ("%0A", "%0D") and NUL ("%00"), though a file is never
// written with those (ServerMapRefusal); in an NCSA HotSpot's line, a URL of
// the form "x,y" has its comma written "%2C", so that it is not read as the
// first point; in a CERN polygon's line, the "(" of a URL that starts with a
// point ("(7,8)x") is written "%28", so that it is not read as one more point.
std::vector<std::string> NcsaLines(const MapModel& doc);
std::vector<std::string> CernLines(const MapModel& doc);

// For an NCSA or CERN map (`type`): the bytes of each HotSpot's line, its CR
// LF included, by table index (0 for a HotSpot without a line), then those of
// the Default URL's line (0 without one); empty for HTML. (The check of a map
// holds them against Apache's line buffer.)
std::vector<std::size_t> ServerLineBytes(const MapModel& doc, MapType type);

// The URL as a field of a server-side map line (see above), and as the URL
// field of an NCSA HotSpot's line.
std::string ServerMapUrl(std::string_view url);
std::string NcsaUrlField(std::string_view url);

// Whether the text holds a byte that ends a line for Apache's map reader: a
// line feed, a carriage return (which servers of other systems take for one)
// or a NUL (Apache's line ends there).
bool HasServerLineBreak(std::string_view text);

// Why the map cannot be written as an NCSA or CERN map file (`type`), naming
// the HotSpot ("HotSpot 3 (rect)") or the Default URL: a line break in a URL
// would let the URL's text stand as lines of their own, which the server
// reads as further entries of the map. Nothing for HTML, or when it can.
std::optional<std::string> ServerMapRefusal(const MapModel& doc, MapType type);

// The warning that blanks inside the map's URLs are written percent-encoded
// in a map file of `type`; nothing when there are none (or for HTML).
std::optional<std::string> EncodedBlanksWarning(const MapModel& doc, MapType type);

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
// carriage return stands exactly as stored. An empty `mapName` is written as
// kUnnamedMapName (map_naming.h): never <map name="">.

std::vector<std::string> HtmlLines(const MapModel& doc, std::string_view imageName, std::string_view mapName,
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

// The <area> lines of several HotSpots in their order, each ended as the
// written map file ends its lines; a kind code no format knows has no line.
std::string HtmlAreaLines(const std::vector<HotSpot>& hotSpots);

// The part of a picture's path after its last "/", "\" or ":".
std::string PictureFileName(std::string_view imageName);

}  // namespace quorvel
