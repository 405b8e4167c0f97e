// The encoding a page declares in its first bytes, found as browsers find it
// for a file without a transport layer: the <meta charset> or
// <meta http-equiv="Content-Type" content="...; charset=..."> of the prescan.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "mapfiles/encoding_labels.h"

namespace quorvel {

// How many of the page's first bytes browsers look at for a declaration.
inline constexpr std::size_t kPrescanBytes = 1024;

struct DeclaredEncoding {
    // The encoding the first taken declaration names; null when there is none.
    const PageEncodingKind* encoding = nullptr;
    // The label as the page gives it (in lower case, without the blanks around
    // it), when
    // `encoding` is set, or else the first label of a declaration that names
    // no encoding (empty when every declaration named one, or there was none).
    std::string label;
};

// Looks at bytes[0, kPrescanBytes). A declaration of UTF-16 is taken for
// UTF-8 and one of x-user-defined for windows-1252, as browsers take them.
DeclaredEncoding PrescanDeclaredEncoding(std::string_view bytes);

}  // namespace quorvel
