// What the command line accepts as a map text (URL, Default URL, map name).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editing/map_model.h"

namespace quorvel::cli {

// Whether a text may hold line breaks. The values of a page's attributes keep
// them (an HTML attribute value may span lines); names and file names do not.
enum class LineBreaks { Refused, Kept };

// Why `text` cannot be a map text, or nothing when it can. A map text fits the
// model's length limit and, unless `lineBreaks` keeps them, holds no line
// break: a name inside a line would change what the file means.
std::optional<std::string> MapTextProblem(std::string_view text, LineBreaks lineBreaks = LineBreaks::Refused);

// Why `name` cannot name one of the kept attributes of an area, or nothing
// when it can: it must be what a browser's DOM holds (lower case, none of the
// characters that end an attribute name in a tag), and neither one of the
// attributes that are the HotSpot itself (shape, coords, href, nohref) nor alt,
// which has a member of its own.
std::optional<std::string> AttributeNameProblem(std::string_view name);

// Why `doc` cannot be written as a map file of `type`, or nothing when it can:
// an NCSA or CERN map file is made of lines, so a URL or the Default URL with
// a line break in it (which a page's map may hold) would change what the file
// means. The problem names the member, as "hotspots[2].url".
std::optional<std::string> LineBreakProblem(const MapDocument& doc, MapType type);

}  // namespace quorvel::cli
