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

}  // namespace

void TQuorvel::CreateTools() {
    toolHost_ = std::make_unique<WindowToolHost>(*this);
    tools_ = std::make_unique<ToolController>(doc_, *toolHost_, *controls_.PaintBox);
}

std::uint8_t TQuorvel::ActiveTool() const { return static_cast<std::uint8_t>(tools_->ActiveTool()); }

void TQuorvel::PaintBoxMouseDown(Qt::MouseButton button, QPoint point) {
    if (const std::optional<MouseButton> b = ToolButton(button)) tools_->PaintBoxMouseDown(*b, point.x(), point.y());
}

void TQuorvel::PaintBoxMouseMove(QPoint point) { tools_->PaintBoxMouseMove(point.x(), point.y()); }

void TQuorvel::PaintBoxMouseUp(Qt::MouseButton button, QPoint point) {
    if (const std::optional<MouseButton> b = ToolButton(button)) tools_->PaintBoxMouseUp(*b, point.x(), point.y());
}

void TQuorvel::ToolChosen(int tool) { tools_->SelectTool(static_cast<Tool>(tool)); }

void TQuorvel::ResetToolsForNewMap() { tools_->ResetForNewMap(); }

void TQuorvel::FinishPendingToolEdit() { tools_->FinishPendingEdit(); }

}  // namespace quorvel
