// Whether bytes are well-formed UTF-8, as a browser's decoder takes them.
#pragma once

#include <string_view>

namespace quorvel {

// No overlong forms, no surrogates, nothing past U+10FFFF, no sequence cut
// short (also not at the end).
bool IsWellFormedUtf8(std::string_view bytes);

// Whether every byte is ASCII (below 0x80).
bool IsAscii(std::string_view bytes);

}  // namespace quorvel
