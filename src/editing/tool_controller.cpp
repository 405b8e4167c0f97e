/*
 * Routes mouse events and keys to the active tool, turning each mouse position into a snapped tool
 * point on the way. The tools share one ctx_, which refers to the map, the host, the pen and
 * state_, so a gesture left pending would be visible to the next tool. For that reason an
 * interrupted drag is ended before a new left press or a change of tool.
 */
#include "editing/tool_controller.h"

namespace quorvel {

// ctx_ keeps references to pen_ and state_, so both must stay declared before it.
ToolController::ToolController(MapModel& doc, ToolHost& host, FeedbackSurface& surface)
    : doc_(doc), host_(host), pen_(surface), ctx_{doc_, host_, pen_, state_} {}

EditingTool& ToolController::ActiveToolUnit() {
    switch (state_.ActiveTool) {
        case Tool::MoveEdit:
            return moveEdit_;
        case Tool::Polygon:
            return polygon_;
        case Tool::Rectangle:
            return rectangle_;
        case Tool::Circle:
            return circle_;
        case Tool::AddPoints:
            return addPoints_;
        case Tool::RemovePoints:
            return removePoints_;
        case Tool::Trace:
            return trace_;
    }
    // Reached only by a value outside the enumeration; with no default label, a compiler can warn
    // of a tool that has no case.
    return moveEdit_;
}

CanvasPoint ToolController::ToolPoint(PointerEvent event, int x, int y) const {
    // Saturated before snapping, since positions may lie far outside the paint box.
    return SnappedToolPoint(state_, doc_, SnapRuleOf(snapping_, ctx_.Tolerance.vertex), event, ToCanvasPoint(x, y));
}

void ToolController::PaintBoxMouseDown(MouseButton button, int x, int y) {
    if (button == MouseButton::Right) {
        // A right press does one thing only: complete a polygon under construction.
        if (state_.PolygonUnderConstruction()) ActiveToolUnit().RightPress(ctx_);
        return;
    }
    if (button != MouseButton::Left) return;
    // A left press while a left gesture is still held means its release was lost.
    EndInterruptedDrag(ctx_);
    // Cleared before LeftPress, so that whatever the tool sets during the press stands.
    state_.Lifted = false;
    ActiveToolUnit().LeftPress(ctx_, ToolPoint(PointerEvent::Press, x, y));
}

void ToolController::PaintBoxMouseMove(int x, int y) { ActiveToolUnit().Move(ctx_, ToolPoint(PointerEvent::Move, x, y)); }

void ToolController::PaintBoxMouseUp(MouseButton button, int x, int y) {
    if (button != MouseButton::Left) return;
    ActiveToolUnit().LeftRelease(ctx_, ToolPoint(PointerEvent::Release, x, y));
    // These fall only after LeftRelease, so that the tool can still read which gesture is ending.
    state_.MouseHeld = false;
    state_.MovingWhole = false;
    state_.HandleDrag = false;
    state_.MovingGroup = false;
    state_.Banding = false;
}

// Takes the point unsnapped, unlike the mouse handlers, so the HotSpot under the actual pixel is
// found.
void ToolController::SelectHotSpotAt(int x, int y) { quorvel::SelectHotSpotAt(ctx_, ToCanvasPoint(x, y)); }

void ToolController::SelectTool(Tool tool) {
    EndInterruptedDrag(ctx_);
    // Asked before AbandonPolygon, since the edit is no longer open afterwards; the repaint is
    // needed only when a polygon went back into the map.
    const bool restoring = state_.AddPointsEditOpen();
    AbandonPolygon(ctx_);
    if (restoring) host_.RebuildBuffer();
    trace_.Forget(ctx_);
    state_.ActiveTool = tool;
}

void ToolController::AbandonAddPoints() {
    if (!state_.AddPointsEditOpen()) return;
    AbandonAddPointsEdit(ctx_);
    host_.RebuildBuffer();
}

void ToolController::FinishPendingEdit() {
    EndInterruptedDrag(ctx_);
    AbandonAddPoints();
}

bool ToolController::CancelGesture() {
    switch (state_.ActiveTool) {
        case Tool::MoveEdit:
            return CancelMoveEditDrag(ctx_);
        case Tool::Rectangle:
            return rectangle_.Cancel(ctx_);
        case Tool::Circle:
            return circle_.Cancel(ctx_);
        case Tool::Polygon:
        case Tool::AddPoints:
            return CancelPolygon(ctx_);
        case Tool::RemovePoints:
        case Tool::Trace:
            return false;
    }
    return false;
}

bool ToolController::TakeBackVertex() { return quorvel::TakeBackVertex(ctx_); }

bool ToolController::ClosePolygon() {
    if (!state_.PolygonUnderConstruction()) return false;
    ActiveToolUnit().RightPress(ctx_);
    return true;
}

void ToolController::ResetForNewMap() {
    trace_.Forget(ctx_);
    // Assigned in place, so the reference in ctx_ stays valid. Tolerance, view and snapping lie
    // outside state_ and are kept.
    state_ = EditingState{};
}

}  // namespace quorvel
