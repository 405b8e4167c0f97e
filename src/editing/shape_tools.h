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

protected:
    explicit ShapeTool(HotSpotKind kind) : kind_(kind) {}
    // The rubber band from the press point to p.
    virtual void Stroke(ToolContext& ctx, CanvasPoint anchor, CanvasPoint p) = 0;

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
};

// Values: the centre, then the point on the circumference where the drag ended.
class CircleTool final : public ShapeTool {
public:
    CircleTool() : ShapeTool(HotSpotKind::Circle) {}

protected:
    void Stroke(ToolContext& ctx, CanvasPoint anchor, CanvasPoint p) override;
};

}  // namespace quorvel
