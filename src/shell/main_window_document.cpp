// The views of the main window follow the document: whatever changes the map
// (a step of the history, an undo, a gesture's selection, a map opened or
// closed) is announced by the document, and each view shows its part of it
// here. No command calls a view itself.
#include <QLineEdit>

#include "editing/map_canvas.h"
#include "shell/main_window.h"

namespace quorvel {

void MainWindow::ConnectDocument() {
    connect(&document_, &MapDocument::hotSpotsChanged, this, [this] { drawingStale_ = true; });
    connect(&document_, &MapDocument::selectionChanged, this, [this] {
        drawingStale_ = true;
        ShowSelection();
    });
    connect(&document_, &MapDocument::defaultUrlChanged, this, [this] { SetDefaultUrlText(doc_.DefaultURL); });
    connect(&document_, &MapDocument::cleanChanged, this, &MainWindow::UpdateTitleBar);
    connect(&document_, &MapDocument::fileChanged, this, &MainWindow::UpdateTitleBar);
    connect(&document_, &MapDocument::announced, this, &MainWindow::ShowDocument);
    // The commands' enabling follows each change at once, and at idle times
    // for what changes outside the document (the system clipboard).
    connect(&document_, &MapDocument::announced, this, &MainWindow::AppIdle);
}

// The fields belong to the current HotSpot: they show its URL and alt text
// and take typing while one is selected.
void MainWindow::ShowSelection() {
    const bool selected = doc_.HasSelection();
    SetHotSpotUrlText(selected ? doc_.URL(doc_.SelectedHotSpot) : std::string());
    if (selected) {
        controls_.hotSpotUrlField->setEnabled(true);
        controls_.altTextField->setEnabled(true);
    }
}

// The drawing area redraws once per change, and not at all for a change the
// tools have drawn themselves before recording it.
void MainWindow::ShowDocument() {
    if (drawingStale_ && !toolsRedrew_) controls_.canvas->RebuildBuffer();
    drawingStale_ = false;
}

}  // namespace quorvel
