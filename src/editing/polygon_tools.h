// The Polygon and Add Points tools, which share the polygon under
// construction: left presses place vertices, a rubber band follows the mouse
// from the last vertex, and a right press completes the polygon.
#pragma once

#include "editing/tool_context.h"

namespace quorvel {

class PolygonTool final : public EditingTool {
public:
    void LeftPress(ToolContext& ctx, CanvasPoint p) override;
    void RightPress(ToolContext& ctx) override;
    void Move(ToolContext& ctx, CanvasPoint p) override;
};

// Reopens the polygon under the mouse for more vertices after its old last
// vertex; completing puts it back at its place in the z-order with its URL.
class AddPointsTool final : public EditingTool {
public:
    void LeftPress(ToolContext& ctx, CanvasPoint p) override;
    void RightPress(ToolContext& ctx) override;
    void Move(ToolContext& ctx, CanvasPoint p) override;
};

// Puts a reopened polygon back unchanged, unselected, and drops the vertices
// added since. Nothing happens when no Add Points edit is open.
void AbandonAddPointsEdit(ToolContext& ctx);

// Backspace: the last vertex placed goes, and the feedback is drawn again as if
// it had never been placed. The vertices of a reopened polygon stay; taking back
// a new polygon's only vertex abandons it. False when there is nothing to take.
bool TakeBackVertex(ToolContext& ctx);

// Escape: a polygon under construction is abandoned (an Add Points edit puts its
// polygon back unchanged) and the repaint wipes its lines. False without one.
bool CancelPolygon(ToolContext& ctx);

// Drops a polygon under construction of the Polygon tool (its lines stay on
// the screen until the next repaint) or abandons an Add Points edit.
void AbandonPolygon(ToolContext& ctx);

}  // namespace quorvel
