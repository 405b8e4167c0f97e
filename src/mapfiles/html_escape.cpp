#include "mapfiles/html_escape.h"


namespace quorvel {

std::string EscapeAttributeValue(std::string_view value) {
    if (value.find_first_of("&\"\r") == std::string_view::npos) return std::string(value);
    std::string escaped;
    escaped.reserve(value.size() + 16);
    for (const char c : value) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            case '\r': escaped += "&#13;"; break;
            default: escaped += c; break;
        }
    }
    return escaped;
}

bool IsWritableAttributeName(std::string_view name) {
    // What ends an attribute name in a tag; everything else is read back as
    // part of the name (a parser lower-cases A to Z). An "=" ends a name, but
    // not as its first byte. A double quote would be read back too, but the
    // writers quote values with it, and a name holding one (the debris of a
    // broken tag, such as `shape="rec  oords="1,2"`) would be taken for the
    // bounds of a value when the tag is written in the page's encoding.
    constexpr std::string_view kEnds("\t\n\f\r />\0\"", 9);
    return !name.empty() && name.find_first_of(kEnds) == std::string_view::npos &&
           name.find('=', 1) == std::string_view::npos;
}

}  // namespace quorvel
