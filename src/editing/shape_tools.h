// The Rectangle and Circle tools: press at one corner (or the centre), drag a
// rubber band, release to create the shape.
#pragma once

#include "editing/tool_context.h"

namespace quorvel {

class ShapeTool : public EditingTool {
public:
    void LeftPress(ToolContext& ctx, CanvasPoint p) override;
    void Move(ToolContext& ctx, CanvasPoint p) override;
    void LeftRelease(ToolContext& ctx, CanvasPoint p) override;
    // Escape while dragging: nothing is made and the rubber band goes. False
    // when no drag is held.
    bool Cancel(ToolContext& ctx);

protected:
    explicit ShapeTool(HotSpotKind kind) : kind_(kind) {}
    // The rubber band from the press point to p.
    virtual void Stroke(ToolContext& ctx, CanvasPoint anchor, CanvasPoint p) = 0;
    // The point the drag stands for when the mouse is at p.
    virtual CanvasPoint Constrained(const EditingState& /*state*/, CanvasPoint p) const { return p; }

private:
    void Create(ToolContext& ctx, CanvasPoint p);

    HotSpotKind kind_;
};

// Values: the corner where the drag began, then the opposite corner.
class RectangleTool final : public ShapeTool {
public:
    RectangleTool() : ShapeTool(HotSpotKind::Rectangle) {}

protected:
    void Stroke(ToolContext& ctx, CanvasPoint anchor, CanvasPoint p) override;
    // With Shift held, the corner of the square whose side is the larger of the
    // drag's two extents.
    CanvasPoint Constrained(const EditingState& state, CanvasPoint p) const override;
};

// The corner opposite `anchor` of the square towards p whose side is the larger
// of |p.x - anchor.x| and |p.y - anchor.y|, kept within the 16-bit range.
CanvasPoint SquareCorner(CanvasPoint anchor, CanvasPoint p);

// Values: the centre, then the point on the circumference where the drag ended.
class CircleTool final : public ShapeTool {
public:
    CircleTool() : ShapeTool(HotSpotKind::Circle) {}

protected:
    void Stroke(ToolContext& ctx, CanvasPoint anchor, CanvasPoint p) override;
};

}  // namespace quorvel
