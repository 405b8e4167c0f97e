/*
 * Makes a text printable in one pass: ASCII is settled byte by byte, and anything higher is
 * decoded as UTF-8, then copied whole or escaped. Each round moves on by at least one byte, so
 * malformed input cannot stall the loop.
 */
#include "cli/terminal_text.h"

#include <cstdio>

#include "cli/utf8.h"

namespace quorvel::cli {

namespace {

// The callers pass at most 0xFF, so the value comes out as exactly two digits: 7 gives "07".
void AppendHex(std::string& out, const char* prefix, unsigned value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02x", value);
    out += prefix;
    out += digits;
}

// The escape of an ASCII byte, or nothing when it prints as it is.
bool AppendAsciiEscape(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\\': out += "\\\\"; return true;
        case '\n': out += "\\n"; return true;
        case '\r': out += "\\r"; return true;
        case '\t': out += "\\t"; return true;
        default: break;
    }
    if (byte >= 0x20 && byte != 0x7F) return false;
    AppendHex(out, "\\x", byte);
    return true;
}

}  // namespace

std::string TerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            if (!AppendAsciiEscape(out, byte)) out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        const std::optional<Utf8Char> c = DecodeUtf8(text, pos);
        // Only this one byte is escaped and decoding starts anew at the next, so a valid character
        // after a stray byte survives.
        if (!c) {
            AppendHex(out, "\\x", byte);
            ++pos;
        } else if (c->codePoint <= 0x9F) {
            AppendHex(out, "\\u00", static_cast<unsigned>(c->codePoint));
            pos += c->length;
        } else {
            out.append(text.substr(pos, c->length));
            pos += c->length;
        }
    }
    return out;
}

}  // namespace quorvel::cli
