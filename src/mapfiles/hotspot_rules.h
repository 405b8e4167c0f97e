// What a map takes from outside the editor (the command line's JSON, the
// clipboard of another window): one set of rules, so that a HotSpot gets in by
// one way exactly when it gets in by the other. Each rule says why it refuses.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editing/attribute_names.h"
#include "editing/map_model.h"

namespace quorvel {

// Whether a text may hold line breaks. The values of a page's attributes keep
// them (an HTML attribute value may span lines); names and file names do not.
enum class LineBreaks { Refused, Kept };

// Why `text` cannot be a map text (URL, Default URL, alt text, attribute
// value, map name), or nothing when it can. A map text fits the model's length
// limit, holds no NUL (no map file can: a page reads it as U+FFFD, a server
// map's line ends there, XML has no such character) and, unless `lineBreaks`
// keeps them, no line break: a name inside a line would change what the file
// means.
std::optional<std::string> MapTextProblem(std::string_view text, LineBreaks lineBreaks = LineBreaks::Refused);

// Why `name` cannot name one of the kept attributes of an area, or nothing
// when it can: it must be what a browser's DOM holds (lower case, none of the
// characters that end an attribute name in a tag), and neither one of the
// attributes that are the HotSpot itself (shape, coords, href, nohref) nor alt,
// which has a member of its own.
std::optional<std::string> AttributeNameProblem(std::string_view name);
// (The rule itself is AttributeNameFaultOf, editing/attribute_names.h.)

// Why a HotSpot of `kind` cannot have `count` values in use, or nothing: a
// rectangle or circle has exactly four, a polygon at most kMaxPolygonValues.
std::optional<std::string> ValueCountProblem(HotSpotKind kind, std::size_t count);

// Why `h` cannot be taken into a map, or nothing: its kind, its values in use
// (a polygon's 0 to LastCoord, which must lie within its values), its URL,
// alt text and attributes, each by the rules above. The problem names the
// member ("the URL", "the attribute \"title\"").
std::optional<std::string> HotSpotProblem(const HotSpot& h);

// Why no map file can hold `doc`, or nothing: a NUL in its Default URL, its
// name or a text of a HotSpot (which a page reads as U+FFFD and at which a
// server map's line ends). The problem names the text, as "HotSpot 2's URL".
std::optional<std::string> NulProblem(const MapModel& doc, std::string_view mapName);

}  // namespace quorvel
