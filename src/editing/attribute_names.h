// The rule for the names of the kept attributes of an area: the page writer,
// quorvel-map's JSON and the editor's Area Properties all take a name by it.
#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

// What is wrong with `name` as the name of a kept attribute, or nothing: it
// must be what a browser's DOM holds (lower case, none of the characters that
// end an attribute name in a tag), and neither one of the attributes that are
// the HotSpot itself (shape, coords, href, nohref) nor alt, which has a member
// of its own.
enum class AttributeNameFault { Empty, NotLowerCase, EndsName, PartOfHotSpot, OwnAlt };
std::optional<AttributeNameFault> AttributeNameFaultOf(std::string_view name);

}  // namespace quorvel
