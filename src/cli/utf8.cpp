/*
 * Decodes, encodes and repairs UTF-8. ValidUtf8 walks the text with DecodeUtf8, copies each
 * well-formed sequence unchanged and has AppendUtf8 put U+FFFD for a byte that starts none.
 * DecodeUtf8 takes the length from the lead byte, gathers the bits and then checks the finished
 * value.
 */
#include "cli/utf8.h"

namespace quorvel::cli {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The sequence length a lead byte announces, and the bits it contributes.
bool LeadByte(unsigned char byte, std::size_t& length, char32_t& bits) {
    if (byte < 0x80u) {
        length = 1;
        bits = byte;
    } else if ((byte & 0xE0u) == 0xC0u) {
        length = 2;
        bits = byte & 0x1Fu;
    } else if ((byte & 0xF0u) == 0xE0u) {
        length = 3;
        bits = byte & 0x0Fu;
    } else if ((byte & 0xF8u) == 0xF0u) {
        length = 4;
        bits = byte & 0x07u;
    } else {
        // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up start no sequence.
        return false;
    }
    return true;
}

// The smallest code point each length may carry; anything below is overlong.
char32_t SmallestFor(std::size_t length) {
    switch (length) {
        case 2: return 0x80;
        case 3: return 0x800;
        case 4: return 0x10000;
        default: return 0;
    }
}

}  // namespace

std::optional<Utf8Char> DecodeUtf8(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return std::nullopt;
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (!LeadByte(static_cast<unsigned char>(text[pos]), length, codePoint)) return std::nullopt;
    // Refuses a sequence cut off by the end of the text before the loop can read past it; `pos` is
    // below the size, so the subtraction cannot wrap.
    if (text.size() - pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) return std::nullopt;
        // Six bits per byte: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    // C0 80 would give 0, below the 0x80 that two bytes must reach.
    if (codePoint < SmallestFor(length)) return std::nullopt;
    // ED A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000; both are refused.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::nullopt;
    return Utf8Char{codePoint, length};
}

// Does not check `cp`: the caller must pass a code point that UTF-8 may hold.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string ValidUtf8(std::string_view text, bool& changed) {
    changed = false;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (const auto ch = DecodeUtf8(text, pos)) {
            out.append(text.substr(pos, ch->length));
            pos += ch->length;
        } else {
            AppendUtf8(out, 0xFFFD);
            changed = true;
            // Moves on by one byte only, so that a good character after a broken start is kept: C3
            // 41 becomes U+FFFD and "A".
            ++pos;
        }
    }
    return out;
}

}  // namespace quorvel::cli
