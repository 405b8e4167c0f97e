// The main window's map file commands: Open Map, Save Map, Save Map As and the
// Map Source dialog. The work is MapFileCommands'; the window only finishes
// a tool's pending edit first, since each of them reads or replaces the whole
// table.
#include "mapfiles/map_list_dialog.h"
#include "mapfiles/source_dialog.h"
#include "shell/main_window.h"
#include "shell/save_map_dialog.h"
#include "shell/window_file_host.h"  // with the commands

namespace quorvel {

void TQuorvel::CreateFileCommands() {
    fileHost_ = std::make_unique<WindowFileHost>(*this);
    fileCommands_ = std::make_unique<MapFileCommands>(doc_, *fileHost_, this);
}

TMapListDlg* TQuorvel::MapListDlg() { return &fileCommands_->MapListDlg(); }

TSaveMapDlg* TQuorvel::SaveMapDlg() { return &fileCommands_->SaveMapDlg(); }

TSourceDlg* TQuorvel::SourceDlg() {
    if (!sourceDlg_) sourceDlg_ = new TSourceDlg(this);
    return sourceDlg_;
}

void TQuorvel::OpenMap1Click() {
    FinishPendingToolEdit();
    fileCommands_->OpenMap1Click();
}

void TQuorvel::SaveMap1Click() {
    FinishPendingToolEdit();
    fileCommands_->SaveMap1Click();
}

void TQuorvel::SaveMapAs1Click() {
    FinishPendingToolEdit();
    fileCommands_->SaveMapAs1Click();
}

// The question about unsaved changes runs it on a Yes; the command that asked
// has already finished any pending tool edit.
bool TQuorvel::SaveMap() { return fileCommands_->SaveMap(); }

void TQuorvel::Source1Click() {
    FinishPendingToolEdit();
    SourceDlg()->ShowSource(doc_, ImageName());
}

}  // namespace quorvel
