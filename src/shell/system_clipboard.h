// HotSpots on the system clipboard, so that Copy in one editor window and
// Paste in another (of this program or of a second one) hand over the whole
// HotSpot: its bytes go under the editor's own MIME type, and beside them its
// HTML <area> line as plain text, for a text editor to paste. A copy of
// several goes under a MIME type of its own, beside their <area> lines.
#pragma once

#include <optional>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

inline constexpr char kHotSpotMimeType[] = "application/x-quorvel-hotspot";
inline constexpr char kHotSpotsMimeType[] = "application/x-quorvel-hotspots";

void PutHotSpotOnClipboard(const HotSpot& h);
// What the window's clipboard holds: one HotSpot as above, several as several.
void PutClipboardOnSystem(const HotSpotClipboard& clipboard);

// The clipboard's HotSpot; nothing when it holds none, or bytes under the
// editor's MIME type that are not one.
std::optional<HotSpot> HotSpotOnClipboard();
// The clipboard's several HotSpots; nothing when it holds no such bytes, or
// bytes that are not several HotSpots.
std::optional<std::vector<HotSpot>> HotSpotsOnClipboard();
// Whether Paste would find one HotSpot or several there.
bool ClipboardHoldsHotSpots();
// The system clipboard's HotSpots, one or several, become the window's when
// it holds any; otherwise the window's clipboard stays as it is.
void TakeHotSpotsFromClipboard(HotSpotClipboard& clipboard);

}  // namespace quorvel
