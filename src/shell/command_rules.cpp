/*
 * Reads the document and the clipboard into plain structs of flags and changes neither. The tests
 * for selection, Paste and Save are the inline functions of the header, so a button and a menu
 * item of one command agree on the same state.
 */
#include "shell/command_rules.h"

namespace quorvel {

IdleEnabling AppIdleRule(const MapModel& doc, const HotSpotClipboard& clipboard) {
    const bool selected = HotSpotSelected(doc);
    return IdleEnabling{
        .emptyHotSpotUrlField = !selected,
        .paste = CanPaste(doc, clipboard),
        .selectionCommands = selected,
        .pictureCommands = doc.ImageLoaded,
        .mapCommands = doc.MapOpen,
        .saveMap = CanSave(doc),
    };
}

// With a picture but no map only newMap and openMap are true, since CanSave asks for an open map
// as well.
FileMenuEnabling FileMenuRule(const MapModel& doc) {
    return FileMenuEnabling{
        .newMap = doc.ImageLoaded,
        .openMap = doc.ImageLoaded,
        .saveMap = CanSave(doc),
        .saveMapAs = doc.MapOpen,
        .closeMap = doc.MapOpen,
    };
}

EditMenuEnabling EditMenuRule(const MapModel& doc, const HotSpotClipboard& clipboard) {
    const bool selected = HotSpotSelected(doc);
    return EditMenuEnabling{
        .cut = selected,
        .copy = selected,
        .paste = CanPaste(doc, clipboard),
        .del = selected,
        .bringToFront = selected,
        .sendToBack = selected,
    };
}

}  // namespace quorvel
