#include "mapfiles/html_escape.h"

#include <algorithm>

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
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F || c == '"' || c == '\'' || c == '/' || c == '<' || c == '=' ||
               c == '>';
    });
}

}  // namespace quorvel
