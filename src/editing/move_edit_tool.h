// The Move/Edit tool: a press selects the HotSpot under the mouse; a drag then
// moves one of its handles (a polygon vertex, a rectangle corner, a circle's
// circumference) or the whole HotSpot.
#pragma once

#include "editing/tool_context.h"

namespace quorvel {

class MoveEditTool final : public EditingTool {
public:
    void LeftPress(ToolContext& ctx, CanvasPoint p) override;
    void Move(ToolContext& ctx, CanvasPoint p) override;
    void LeftRelease(ToolContext& ctx, CanvasPoint p) override;
};

// Ends a Move/Edit drag whose release will not come (a tool was chosen or a
// command runs meanwhile, or the platform lost the release): a lifted HotSpot
// goes back unshifted at its place, unselected; a grabbed handle stays where the
// last move put it, and the map counts as modified as after a release. Clears
// MouseHeld, MovingWhole and HandleDrag.
void EndInterruptedDrag(ToolContext& ctx);

// Escape during a drag: the HotSpot goes back as it was at the press (a
// lifted one unshifted at its place, a reshaped one with its old values), still
// selected, and the repaint wipes the feedback. False when no drag is held.
bool CancelMoveEditDrag(ToolContext& ctx);

// The HotSpot whose handle is being dragged, or nullptr when the drag must
// change nothing: the HotSpot is no longer selected (a keyboard command changed
// the table or the selection), or the selection is now a HotSpot of another
// shape or without the grabbed vertex.
HotSpot* DraggedHotSpot(ToolContext& ctx);

// Puts the grabbed handle of the dragged HotSpot on p.
void ApplyHandle(HotSpot& hotSpot, const EditingState& state, CanvasPoint p);

// The copy of a HotSpot shifted by (dx, dy): every x value by dx, every y by dy.
HotSpot Shifted(const HotSpot& hotSpot, int dx, int dy);

}  // namespace quorvel
