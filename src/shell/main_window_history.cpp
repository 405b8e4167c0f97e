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
    history_ = new QUndoStack(this);
    connect(history_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        doc_.MapModified = !clean;
        UpdateTitleBar();
    });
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
    if (!history_->canUndo()) return;
    history_->undo();
    ShowDocumentAfterHistoryStep();
}

void MainWindow::onRedo() {
    SettleToolsForHistory();
    if (!history_->canRedo()) return;
    history_->redo();
    ShowDocumentAfterHistoryStep();
}

void MainWindow::ShowDocumentAfterHistoryStep() {
    SetHotSpotUrlText(doc_.HasSelection() ? doc_.URL(doc_.SelectedHotSpot) : std::string());
    if (doc_.HasSelection()) controls_.hotSpotUrlField->setEnabled(true);
    SetDefaultUrlText(doc_.DefaultURL);
    RebuildBuffer();
}

void MainWindow::RecordChange(const MapChange& change) { PushStep(CommandForChange(doc_, change).release()); }

void MainWindow::PushStep(QUndoCommand* step) {
    history_->push(step);
    // A change that changed nothing never joins the history; the flag says
    // what the history says.
    doc_.MapModified = !history_->isClean();
    UpdateTitleBar();
}

void MainWindow::ApplyStep(QUndoCommand* step) {
    SettleToolsForHistory();
    PushStep(step);
    ShowDocumentAfterHistoryStep();
}

// A map begins (New, Open, Close Map): no history, and no findings of the map
// before it.
void MainWindow::StartHistory() {
    history_->clear();
    if (checkFindingsDock_) checkFindingsDock_->Forget();
}

void MainWindow::MarkHistorySaved() {
    if (!doc_.MapModified) history_->setClean();
}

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
        return tools_->ClosePolygon();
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
        onDelete();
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
    if (setEditCommands_->Nudge(dx, dy)) return true;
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
    doc_.SelectedHotSpot = static_cast<std::uint16_t>(next);
    SetHotSpotUrlText(doc_.URL(next));
    controls_.hotSpotUrlField->setEnabled(true);
    RebuildBuffer();
    return true;
}

void MainWindow::FollowShiftKey() {
    tools_->SetSquareShapes(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
}

}  // namespace quorvel
