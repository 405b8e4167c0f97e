// The main window's map file commands: Open Map, Save Map, Save Map As and the
// Map Source dialog. The work is MapFileCommands'; the window only finishes
// a tool's pending edit first, since each of them reads or replaces the whole
// table.
#include "shell/map_list_dialog.h"
#include "shell/map_opening.h"
#include "shell/source_dialog.h"
#include "shell/main_window.h"
#include "shell/save_map_dialog.h"
#include "shell/window_file_host.h"  // with the commands

namespace quorvel {

void MainWindow::CreateFileCommands() {
    fileHost_ = std::make_unique<WindowFileHost>(*this);
    fileCommands_ = std::make_unique<MapFileCommands>(doc_, *fileHost_, this);
    mapOpening_ = new MapOpening(*this, *fileCommands_);
}

MapListDialog* MainWindow::mapListDialog() { return &fileCommands_->mapListDialog(); }

SaveMapDialog* MainWindow::saveMapDialog() { return &fileCommands_->saveMapDialog(); }

SourceDialog* MainWindow::sourceDialog() {
    if (!sourceDialog_) sourceDialog_ = new SourceDialog(this);
    return sourceDialog_;
}

void MainWindow::onOpenMap() {
    FinishPendingToolEdit();
    if (const std::optional<std::string> file = fileCommands_->openMapDialog().Choose())
        mapOpening_->Open(QString::fromStdString(*file));
}

// A save that wrote the map makes its state the saved one in the history; a
// save that failed or was cancelled leaves the history as it was.
void MainWindow::onSaveMap() {
    FinishPendingToolEdit();
    fileCommands_->onSaveMap();
    MarkHistorySaved();
}

void MainWindow::onSaveMapAs() {
    FinishPendingToolEdit();
    fileCommands_->onSaveMapAs();
    MarkHistorySaved();
}

// The question about unsaved changes runs it on a Yes; the command that asked
// has already finished any pending tool edit.
bool MainWindow::SaveMap() {
    const bool written = fileCommands_->SaveMap();
    MarkHistorySaved();
    return written;
}

void MainWindow::onShowSource() {
    FinishPendingToolEdit();
    sourceDialog()->ShowSource(doc_, ImageName());
}

}  // namespace quorvel
