// Whether bytes are well-formed UTF-8, as a browser's decoder takes them.
#pragma once

#include <string_view>

namespace quorvel {

// No overlong forms, no surrogates, nothing past U+10FFFF, no sequence cut
// short (also not at the end).
bool IsValidUtf8(std::string_view bytes);

}  // namespace quorvel
