// HotSpots on the system clipboard, so that Copy in one editor window and
// Paste in another (of this program or of a second one) hand over the whole
// HotSpot: its bytes go under the editor's own MIME type, and beside them its
// HTML <area> line as plain text, for a text editor to paste.
#pragma once

#include <optional>

#include "editing/map_model.h"

namespace quorvel {

inline constexpr char kHotSpotMimeType[] = "application/x-quorvel-hotspot";

void PutHotSpotOnClipboard(const HotSpot& h);

// The clipboard's HotSpot; nothing when it holds none, or bytes under the
// editor's MIME type that are not one.
std::optional<HotSpot> HotSpotOnClipboard();

}  // namespace quorvel
