#include "mapfiles/parser_controls.h"

#include <optional>
#include <vector>

namespace quorvel {

namespace {

constexpr char kMask = '~';  // no named character reference stands for it

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the character at `i` when it is one the parser would read as
// U+FFFD and a browser keeps; 0 otherwise.
std::size_t ReplacedLength(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(i + k < text.size() ? text[i + k] : 0); };
    const unsigned char c = at(0);
    if ((c >= 0x01 && c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F) return 1;
    if (c == 0xC2 && at(1) >= 0x80 && at(1) <= 0x9F) return 2;  // U+0080 to U+009F
    if (c == 0xEF && at(1) == 0xB7 && at(2) >= 0x90 && at(2) <= 0xAF) return 3;  // U+FDD0 to U+FDEF
    if (c == 0xEF && at(1) == 0xBF && (at(2) == 0xBE || at(2) == 0xBF)) return 3;  // U+FFFE, U+FFFF
    // U+1FFFE, U+1FFFF, ... U+10FFFF: the low 16 bits all ones but the last.
    if (c >= 0xF0 && c <= 0xF4 && IsContinuation(at(1)) && (at(1) & 0x0F) == 0x0F && at(2) == 0xBF &&
        (at(3) == 0xBE || at(3) == 0xBF)) {
        const unsigned plane = ((c & 0x07u) << 2) | ((at(1) >> 4) & 0x03u);
        if (plane >= 1 && plane <= 16) return 4;
    }
    return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A numeric character reference at `i` ("&#126;", "&#x7e", ...): where its
// digits end, and whether it stands for "~".
struct NumericReference {
    std::size_t end = 0;
    bool isMask = false;
};

std::optional<NumericReference> NumericReferenceAt(std::string_view text, std::size_t i) {
    if (i + 2 >= text.size() || text[i] != '&' || text[i + 1] != '#') return std::nullopt;
    std::size_t p = i + 2;
    const bool hex = text[p] == 'x' || text[p] == 'X';
    if (hex) ++p;
    const std::size_t digits = p;
    unsigned long value = 0;
    for (; p < text.size() && (hex ? IsHexDigit(text[p]) : IsDigit(text[p])); ++p) {
        const char c = text[p];
        const unsigned digit = IsDigit(c) ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
        if (value <= 0x10FFFF) value = value * (hex ? 16 : 10) + digit;  // held once past any character
    }
    if (p == digits) return std::nullopt;
    return NumericReference{p, value == static_cast<unsigned char>(kMask)};
}

}  // namespace

ParserControls::ParserControls(std::string_view page) : page_(page) {
    for (std::size_t i = 0; i < page.size();) {
        const std::size_t length = ReplacedLength(page, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (masked_.empty()) masked_ = std::string(page);
        masked_.replace(i, length, length, kMask);
        i += length;
    }
}

std::string ParserControls::Restored(std::string_view parsed, std::size_t from, std::size_t length,
                                     References references) const {
    if (masked_.empty() || parsed.find(kMask) == std::string_view::npos) return std::string(parsed);
    // Each "~" of the parsed text comes, in order, from a "~" of the parser's
    // text (the page's own or a masked byte) or from a reference to it.
    const std::string_view parser = std::string_view(masked_).substr(from, length);
    std::vector<char> sources;
    for (std::size_t i = 0; i < parser.size();) {
        if (parser[i] == kMask) {
            sources.push_back(page_[from + i]);
            ++i;
        } else if (const auto reference = references == References::Decoded ? NumericReferenceAt(parser, i)
                                                                            : std::nullopt) {
            if (reference->isMask) sources.push_back(kMask);
            i = reference->end;
        } else {
            ++i;
        }
    }
    std::string text(parsed);
    std::size_t next = 0;
    for (char& c : text) {
        if (c != kMask) continue;
        if (next == sources.size()) return std::string(parsed);  // not a text of these bytes
        c = sources[next++];
    }
    return next == sources.size() ? text : std::string(parsed);
}

}  // namespace quorvel
