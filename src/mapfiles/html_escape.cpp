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
    // What ends an attribute name in a tag; everything else, even a quote,
    // is read back as part of the name (a parser lower-cases A to Z). An "="
    // ends a name, but not as its first byte.
    constexpr std::string_view kEnds("\t\n\f\r />\0", 8);
    return !name.empty() && name.find_first_of(kEnds) == std::string_view::npos &&
           name.find('=', 1) == std::string_view::npos;
}

}  // namespace quorvel
