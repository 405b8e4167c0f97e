// When each command of the main window is available, as plain rules on the
// document and the clipboard. The idle handler and the menus apply them to the
// controls.
#pragma once

#include "editing/map_model.h"

namespace quorvel {

// A HotSpot counts as selected while the selection is not above the last one.
inline bool HotSpotSelected(const MapModel& doc) { return doc.HasSelection(); }

// Paste needs a HotSpot on the clipboard and a map to put it in: pasting into a
// closed document would change data the user cannot see.
inline bool CanPaste(const MapModel& doc, const HotSpotClipboard& clipboard) {
    return doc.MapOpen && clipboard.ClipboardFull;
}

// Save has something to do for a new map or one with unsaved changes.
inline bool CanSave(const MapModel& doc) { return doc.MapOpen && (doc.MapUntitled || doc.MapModified); }

// What the idle handler sets, each time the event queue runs empty.
struct IdleEnabling {
    bool emptyHotSpotUrlField;  // nothing is selected
    bool paste;                 // the Paste button
    bool selectionCommands;     // Cut, Copy, Bring to Front, Send to Back, the HotSpot URL field and its URL List button
    bool pictureCommands;       // New Map, Open Map
    bool mapCommands;           // the Default URL field and its URL List button, Source, the six tools
    bool saveMap;               // the Save Map button (CanSave)
};
IdleEnabling AppIdleRule(const MapModel& doc, const HotSpotClipboard& clipboard);

// The File menu; Open Image and Exit are always available.
struct FileMenuEnabling {
    bool newMap;
    bool openMap;
    bool saveMap;
    bool saveMapAs;
    bool closeMap;
};
FileMenuEnabling FileMenuRule(const MapModel& doc);

// The Edit menu.
struct EditMenuEnabling {
    bool cut;
    bool copy;
    bool paste;
    bool del;
    bool bringToFront;
    bool sendToBack;
};
EditMenuEnabling EditMenuRule(const MapModel& doc, const HotSpotClipboard& clipboard);

// The six tool items of the Tools menu.
inline bool ToolsAvailable(const MapModel& doc) { return doc.MapOpen; }

}  // namespace quorvel
