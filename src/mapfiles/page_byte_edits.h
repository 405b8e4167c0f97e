// The edits of a page's text (page_map_update.h) as edits of the page's own
// bytes: each replaces exactly the bytes of what it replaces in the text, with
// its new text in the page's encoding.
#pragma once

#include <optional>
#include <vector>

#include "mapfiles/page_map_update.h"
#include "mapfiles/page_text.h"

namespace quorvel {

// Nothing when a text cannot be converted.
std::optional<std::vector<PageEdit>> PageByteEdits(const PageText& text, std::vector<PageEdit> edits);

}  // namespace quorvel
