// Attribute values as the page's double-quoted attributes hold them.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The value for a double-quoted attribute: "&" as "&amp;", the double quote as
// "&quot;" and a carriage return as "&#13;" (a parser would read a bare one as
// a line feed); every other byte, line feeds included, as it is. An HTML
// parser decodes the result back into the value itself.
std::string EscapeAttributeValue(std::string_view value);

// Whether `name` can stand as an attribute name in a tag and be read back as
// it is: not empty, and none of the bytes that end a name (space, tab, line
// feed, form feed, carriage return, "/", ">", and "=" after the first byte)
// nor NUL.
bool IsWritableAttributeName(std::string_view name);

}  // namespace quorvel
