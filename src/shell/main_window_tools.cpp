// The main window's side of the mouse tools: the paint box's mouse events and
// the tool choice go to the ToolController, which owns the editing state and
// the active tool.
#include <optional>

#include "editing/map_canvas.h"
#include "shell/main_window.h"

namespace quorvel {
namespace {

// The tools know the three buttons of a mouse; any further button (back,
// forward) is no part of a gesture.
std::optional<MouseButton> ToolButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

ToolModifiers ToolModifiersOf(Qt::KeyboardModifiers m) {
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

}  // namespace

void MainWindow::CreateTools() {
    toolHost_ = std::make_unique<WindowToolHost>(*this);
    tools_ = std::make_unique<ToolController>(doc_, *toolHost_, *controls_.canvas);
}

std::uint8_t MainWindow::ActiveTool() const { return static_cast<std::uint8_t>(tools_->ActiveTool()); }

void MainWindow::onCanvasMousePressed(Qt::MouseButton button, QPoint point) {
    FollowShiftKey();
    tools_->SetModifiers(ToolModifiersOf(controls_.canvas->MouseModifiers()));
    if (const std::optional<MouseButton> b = ToolButton(button)) tools_->PaintBoxMouseDown(*b, point.x(), point.y());
}

void MainWindow::onCanvasMouseMoved(QPoint point) {
    FollowShiftKey();
    tools_->SetModifiers(ToolModifiersOf(controls_.canvas->MouseModifiers()));
    tools_->PaintBoxMouseMove(point.x(), point.y());
}

void MainWindow::onCanvasMouseReleased(Qt::MouseButton button, QPoint point) {
    FollowShiftKey();
    tools_->SetModifiers(ToolModifiersOf(controls_.canvas->MouseModifiers()));
    if (const std::optional<MouseButton> b = ToolButton(button)) tools_->PaintBoxMouseUp(*b, point.x(), point.y());
}

void MainWindow::ToolChosen(int tool) { tools_->SelectTool(static_cast<Tool>(tool)); }

void MainWindow::ResetToolsForNewMap() { tools_->ResetForNewMap(); }

void MainWindow::FinishPendingToolEdit() { tools_->FinishPendingEdit(); }

}  // namespace quorvel
