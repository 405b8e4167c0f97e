// The edits of a page's text (page_map_update.h) as edits of the page's own
// bytes: each replaces exactly the bytes of what it replaces in the text, with
// its new text in the page's encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapfiles/page_map_update.h"
#include "mapfiles/page_text.h"

namespace quorvel {

// Nothing when a text cannot be converted.
std::optional<std::vector<PageEdit>> PageByteEdits(const PageText& text, std::vector<PageEdit> edits);

// Why the page made of `pieces` would no longer be taken for the encoding its
// text was read in; nothing when it would. A new map put before the page's
// <meta charset> could push the declaration past the bytes browsers look at,
// or a removed area take the only byte that made a page windows-1252; the
// page would then be read in another encoding, every text of it changed.
std::optional<std::string> EncodingChange(const PageText& text, const std::vector<std::string_view>& pieces);

}  // namespace quorvel
