// The main window's undo history: every change to the map is one step of a
// QUndoStack, the Undo and Redo items and buttons name the step, the modified
// flag follows the history (back at the state last saved, the map counts as
// unmodified again), and the keys of the drawing area: nudges, Tab, Delete and
// the keys of a gesture.
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QUndoStack>

#include "editing/map_canvas.h"
#include "editing/move_edit_tool.h"
#include "editing/undo/change_commands.h"
#include "editing/undo/map_commands.h"
#include "shell/check_findings_dock.h"
#include "shell/drawing_area_keys.h"
#include "shell/history_keys.h"
#include "shell/properties_commands.h"
#include "shell/edit_menu_commands.h"
#include "shell/main_window.h"
#include "shell/set_edit_commands.h"

namespace quorvel {
namespace {

constexpr int kNudgeStep = 1;
constexpr int kShiftNudgeStep = 10;

// `verb` alone ("Undo") and with the step (`named`, "Undo %1").
void ShowStep(QAction* item, QToolButton* button, const QString& verb, const QString& named, bool can,
              const QString& step) {
    const QString text = can && !step.isEmpty() ? named.arg(step) : verb;
    item->setText('&' + text);
    item->setEnabled(can);
    button->setEnabled(can);
    button->setToolTip(text);
}

}  // namespace

void MainWindow::CreateHistory() {
    history_ = &document_.History();
    for (auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(history_, changed, this, &MainWindow::ShowHistoryState);
    for (auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(history_, changed, this, &MainWindow::ShowHistoryState);
    connect(history_, &QUndoStack::indexChanged, this, &MainWindow::ShowHistoryState);
    connect(menu_.undoAction, &QAction::triggered, this, &MainWindow::onUndo);
    connect(menu_.redoAction, &QAction::triggered, this, &MainWindow::onRedo);
    connect(controls_.undoButton, &QToolButton::clicked, this, &MainWindow::onUndo);
    connect(controls_.redoButton, &QToolButton::clicked, this, &MainWindow::onRedo);

    auto* fieldKeys = new HistoryKeys([this] { onUndo(); }, [this] { onRedo(); }, this);
    for (QLineEdit* field : {controls_.defaultUrlField, controls_.hotSpotUrlField, controls_.altTextField})
        fieldKeys->Watch(field);
    // Each time the keyboard moves, the next text typed into a field is a new
    // visit of it, and so a new step.
    connect(qApp, &QApplication::focusChanged, this, [this] { ++fieldVisit_; });
    new DrawingAreaKeys(controls_.canvas, [this](int key, Qt::KeyboardModifiers m) { return onDrawingAreaKey(key, m); },
                        this);
    ShowHistoryState();
}

void MainWindow::ShowHistoryState() {
    ShowStep(menu_.undoAction, controls_.undoButton, tr("Undo"), tr("Undo %1"), history_->canUndo(), history_->undoText());
    ShowStep(menu_.redoAction, controls_.redoButton, tr("Redo"), tr("Redo %1"), history_->canRedo(), history_->redoText());
}

// A gesture still held is settled first (a reshape joins the history as a
// step of its own) and a polygon under construction is dropped, so the step
// undone is the last one the user sees.
void MainWindow::SettleToolsForHistory() { ToolChosen(ActiveTool()); }

void MainWindow::onUndo() {
    SettleToolsForHistory();
    document_.Undo();
}

void MainWindow::onRedo() {
    SettleToolsForHistory();
    document_.Redo();
}

void MainWindow::RecordChange(const MapChange& change) { document_.Record(change); }

void MainWindow::RecordChangeDrawnAlready(const MapChange& change, bool drawn) {
    QScopedValueRollback<bool> redrew(toolsRedrew_, drawn);
    document_.Record(change);
}

// The fields' own typing pushes its steps so: the field already shows what
// the step stores.
void MainWindow::PushStep(QUndoCommand* step) { document_.Push(step); }

void MainWindow::ApplyStep(QUndoCommand* step) {
    SettleToolsForHistory();
    document_.Push(step);
}

// A map begins (New, Open, Close Map): no history, and no findings of the map
// before it.
void MainWindow::StartHistory() {
    document_.StartHistory();
    if (checkFindingsDock_) checkFindingsDock_->Forget();
}

void MainWindow::MarkHistorySaved() { document_.MarkSaved(); }

// ---- The keys of the drawing area ----

bool MainWindow::onDrawingAreaKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int step = (modifiers & Qt::ShiftModifier) ? kShiftNudgeStep : kNudgeStep;
    switch (key) {
    case Qt::Key_Escape:
        return tools_->CancelGesture();
    case Qt::Key_Backspace:
        return tools_->TakeBackVertex();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return tools_->ClosePolygon() || properties_->OpenAreaProperties();
    case Qt::Key_Left:
        return NudgeSelection(-step, 0);
    case Qt::Key_Right:
        return NudgeSelection(step, 0);
    case Qt::Key_Up:
        return NudgeSelection(0, -step);
    case Qt::Key_Down:
        return NudgeSelection(0, step);
    case Qt::Key_Delete:
        if (tools_->GestureInProgress() || !doc_.HasSelection()) return false;
        edit_->onDelete();
        return true;
    case Qt::Key_Tab:
        return SelectNextHotSpot(!(modifiers & Qt::ShiftModifier));
    case Qt::Key_Backtab:
        return SelectNextHotSpot(false);
    default:
        return false;
    }
}

bool MainWindow::NudgeSelection(int dx, int dy) {
    if (!doc_.MapOpen || !doc_.HasSelection() || tools_->GestureInProgress()) return false;
    if (edit_->Several().Nudge(dx, dy)) return true;
    const int index = doc_.SelectedHotSpot;
    const HotSpot before = doc_.HotSpots[static_cast<std::size_t>(index)];
    ApplyStep(new NudgeHotSpotCommand(doc_, index, before, Shifted(before, dx, dy)));
    return true;
}

// In z-order, round from the back to the front; with nothing selected Tab
// starts at the front and Shift+Tab at the back. Without HotSpots Tab moves the
// keyboard on as anywhere else.
bool MainWindow::SelectNextHotSpot(bool forward) {
    const int count = doc_.LastHotSpot() + 1;
    if (!doc_.MapOpen || count == 0 || tools_->GestureInProgress()) return false;
    int next = forward ? 0 : count - 1;
    if (doc_.HasSelection()) next = (doc_.SelectedHotSpot + (forward ? 1 : count - 1)) % count;
    document_.Select(next);
    return true;
}

void MainWindow::FollowShiftKey() {
    tools_->SetSquareShapes(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
}

}  // namespace quorvel
