/*
 * Sets the document's fields for a map just closed or just begun, and words the question about
 * unsaved changes.
 */
#include "shell/document_state.h"

#include "text/ui_text.h"

namespace quorvel {

void ResetDocument(MapModel& doc) {
    doc.MapOpen = false;
    doc.MapUntitled = false;
    doc.MapModified = false;
    doc.MapFileName.clear();
    doc.MapName.clear();
    doc.PageEncoding.clear();
    doc.DefaultURL.clear();
    doc.ClearHotSpots();
}

void StartNewMap(MapModel& doc) {
    doc.MapOpen = true;
    doc.MapUntitled = true;
    doc.MapModified = false;
    // The stored name is the same in every language; MapUntitled is what tells that it names no
    // file, as MapBaseUrl tests.
    doc.MapFileName = "Untitled";
    doc.MapName.clear();
    doc.PageEncoding.clear();
    doc.MapType = MapType::NCSA;
    doc.DefaultURL.clear();
    doc.ClearHotSpots();
}

std::string SaveChangesQuestion(const MapModel& doc) {
    // A new map's name is the word the user reads, in the user's language.
    const std::string name = doc.MapUntitled ? QUORVEL_TR("DocumentState", "Untitled") : doc.MapFileName;
    // Cut to length after the name is filled in, so that a long path counts towards the limit.
    return LimitText(FilledText(QUORVEL_TR("DocumentState", "Save changes to file %1?"), {name}));
}

}  // namespace quorvel
