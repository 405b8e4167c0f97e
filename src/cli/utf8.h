// Decoding UTF-8 one character at a time, strictly: no overlong forms, no
// surrogates, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::cli {

struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;  // bytes taken, 1 to 4
};

// The character that starts at `pos`; empty when the bytes there are not a
// well-formed UTF-8 sequence.
std::optional<Utf8Char> DecodeUtf8(std::string_view text, std::size_t pos);

void AppendUtf8(std::string& out, char32_t codePoint);

// The text with every byte that does not belong to a well-formed sequence
// replaced by U+FFFD; `changed` tells whether any was.
std::string ValidUtf8(std::string_view text, bool& changed);

}  // namespace quorvel::cli
