// The Edit commands on the map: Cut, Copy, Paste and Delete through the
// one-HotSpot clipboard (the window shares it on the system clipboard), Bring
// to Front and Send to Back in the stacking order (index 0 is the front). Each
// does nothing unless its command is available (see command_rules.h), and says
// what the window must then do, including the change it made, for the undo
// history.
#pragma once

#include <optional>
#include <string>

#include "editing/map_change.h"
#include "editing/map_model.h"

namespace quorvel {

struct EditOutcome {
    bool redraw = false;                     // the table changed: rebuild the drawing
    std::optional<std::string> hotSpotUrl;   // text for the HotSpot URL field
    std::optional<std::string> refusal;      // why nothing was done, for the user
    bool copied = false;                     // the clipboard got a HotSpot: share it
    std::optional<MapChange> change;         // what changed, for the undo history
};

// The selected HotSpot, whole, onto the clipboard; the map is not changed.
EditOutcome CopyHotSpot(MapModel& doc, HotSpotClipboard& clipboard);
// Copy, then remove the selected HotSpot; the map is modified.
EditOutcome CutHotSpot(MapModel& doc, HotSpotClipboard& clipboard);
// Remove the selected HotSpot, leaving the clipboard alone; the map is modified.
EditOutcome DeleteHotSpot(MapModel& doc, HotSpotClipboard& clipboard);
// The clipboard's HotSpot at the front (index 0), selected, its URL for the
// field; the map is modified. Refused with a message when the table is full.
EditOutcome PasteHotSpot(MapModel& doc, HotSpotClipboard& clipboard);
// The selected HotSpot to index 0 / to the last index, still selected. The
// map's modified flag is left as it was here; the window's undo history,
// which each change joins, marks the map modified.
EditOutcome BringHotSpotToFront(MapModel& doc, HotSpotClipboard& clipboard);
EditOutcome SendHotSpotToBack(MapModel& doc, HotSpotClipboard& clipboard);

}  // namespace quorvel
