// The seams of the main window: handlers whose work arrives with other parts of
// the editor. Each does nothing yet; the comment says what it is to do.
#include "shell/main_window.h"

namespace quorvel {

// Map file commands.
// Open Map: asks about unsaved changes, reads a map of any of the three formats.
void TQuorvel::OpenMap1Click() {}
// Save Map: SaveMap, which asks for a file while the map is untitled.
void TQuorvel::SaveMap1Click() {}
// Save Map As: the Save Map As dialog, then the writer.
void TQuorvel::SaveMapAs1Click() {}
// Source: the Map Source dialog with the map's text in all three formats.
void TQuorvel::Source1Click() {}

// URL fields and the URL list.
// The Default URL field changed: its text becomes DefaultURL; MapModified.
void TQuorvel::Edit2Change() {}
// The HotSpot URL field changed: with a HotSpot selected, its text becomes that
// HotSpot's URL and MapModified is set; otherwise nothing.
void TQuorvel::Edit3Change() {}
// The URL List dialog for the Default URL field and for the HotSpot URL field.
void TQuorvel::BitBtn13Click() {}
void TQuorvel::BitBtn14Click() {}
// First activation, after the Open Image dialog: urls.lst from the current
// directory, and its full path kept for the end.
void TQuorvel::LoadUrlList() {}
// When the window may close: the URL list written back.
bool TQuorvel::SaveUrlList() { return true; }

// Hints, About, help and the profile setting.
// First activation: the hints window at the top-left corner of the screen.
void TQuorvel::PlaceHintsWindow() {}
// First activation: ShowHints from the profile.
void TQuorvel::ReadHintsSetting() {}
// When the window may close: ShowHints to the profile.
void TQuorvel::WriteHintsSetting() {}
// A tool was chosen with hints on: the tool's page of the hints window.
void TQuorvel::ShowToolHint(int /*tool*/) {}
void TQuorvel::ShowHints1Click() {}
void TQuorvel::Content1Click() {}
void TQuorvel::LicenseAgreement1Click() {}
void TQuorvel::About1Click() {}

// The mouse tools (ToolController).
void TQuorvel::PaintBoxMouseDown(Qt::MouseButton /*button*/, QPoint /*point*/) {}
void TQuorvel::PaintBoxMouseMove(QPoint /*point*/) {}
void TQuorvel::PaintBoxMouseUp(Qt::MouseButton /*button*/, QPoint /*point*/) {}
// ToolController::SelectTool.
void TQuorvel::ToolChosen(int /*tool*/) {}
// ToolController::ResetForNewMap.
void TQuorvel::ResetToolsForNewMap() {}
// ToolController::FinishPendingEdit.
void TQuorvel::FinishPendingToolEdit() {}

}  // namespace quorvel
