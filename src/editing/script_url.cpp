#include "editing/script_url.h"

#include <string>

namespace quorvel {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The scheme as a URL parser finds it, in lower case: letters up to the first
// ":", with what the parser drops left out. Empty when there is no ":".
std::string SchemeOf(std::string_view url) {
    std::size_t start = 0;
    while (start < url.size() && static_cast<unsigned char>(url[start]) <= 0x20) ++start;
    std::string scheme;
    for (std::size_t i = start; i < url.size(); ++i) {
        const char c = url[i];
        if (c == '\t' || c == '\n' || c == '\r') continue;
        if (c == ':') return scheme;
        // A scheme is short; anything longer is a path.
        if (scheme.size() > 16) break;
        scheme += Lower(c);
    }
    return {};
}

}  // namespace

bool IsScriptUrl(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    return scheme == "javascript" || scheme == "vbscript";
}

}  // namespace quorvel
