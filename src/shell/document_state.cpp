#include "shell/document_state.h"

namespace quorvel {

void ResetDocument(MapDocument& doc) {
    doc.MapOpen = false;
    doc.MapUntitled = false;
    doc.MapModified = false;
    doc.MapFileName.clear();
    doc.MapName.clear();
    doc.PageEncoding.clear();
    doc.DefaultURL.clear();
    doc.ClearHotSpots();
}

void StartNewMap(MapDocument& doc) {
    doc.MapOpen = true;
    doc.MapUntitled = true;
    doc.MapModified = false;
    doc.MapFileName = "Untitled";
    doc.MapName.clear();
    doc.PageEncoding.clear();
    doc.MapType = MapType::NCSA;
    doc.DefaultURL.clear();
    doc.ClearHotSpots();
}

std::string SaveChangesQuestion(const MapDocument& doc) {
    return LimitText("Save changes to file " + doc.MapFileName + "?");
}

}  // namespace quorvel
