#include "editing/shape_tools.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quorvel {

void ShapeTool::LeftPress(ToolContext& ctx, CanvasPoint p) {
    // Refused at the press, so no rubber band promises a shape that cannot be made.
    if (RefuseNewHotSpot(ctx)) return;
    ctx.State.AnchorPoint = ctx.State.LastMousePoint = p;
    ctx.State.MouseHeld = true;
}

void ShapeTool::Move(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    if (!st.MouseHeld) return;
    p = Constrained(st, p);
    Stroke(ctx, st.AnchorPoint, st.LastMousePoint);
    Stroke(ctx, st.AnchorPoint, p);
    st.LastMousePoint = p;
}

void ShapeTool::LeftRelease(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    // Only a release that ends this tool's own drag creates a shape: a stray
    // release (its press went to a dialog, or was refused) has no anchor.
    if (!st.MouseHeld) return;
    st.MouseHeld = false;
    p = Constrained(st, p);
    // Released where it was pressed: nothing is made, and a rubber band of
    // earlier moves stays until the next repaint.
    if (p == st.AnchorPoint) return;
    Create(ctx, p);
}

void ShapeTool::Create(ToolContext& ctx, CanvasPoint p) {
    const CanvasPoint a = ctx.State.AnchorPoint;
    std::vector<std::int16_t> values{static_cast<std::int16_t>(a.x), static_cast<std::int16_t>(a.y),
                                     static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y)};
    if (!ctx.Doc.AppendHotSpot(kind_, std::move(values), -1)) {
        ctx.Host.ShowLimitMessage(TooManyHotSpotsMessage());
        return;
    }
    ctx.Host.RebuildBuffer();
    ctx.Host.RecordChange(MapChange::Added(
        kind_ == HotSpotKind::Circle ? EditAction::DrawCircle : EditAction::DrawRectangle, ctx.Doc.LastHotSpot()));
    // The field mirrors the new HotSpot's URL, which is empty.
    ShowNewHotSpotInUrlField(ctx);
    ctx.Host.ReturnToMoveEditTool();
}

bool ShapeTool::Cancel(ToolContext& ctx) {
    if (!ctx.State.MouseHeld) return false;
    ctx.State.MouseHeld = false;
    ctx.Host.RebuildBuffer();
    return true;
}

CanvasPoint RectangleTool::Constrained(const EditingState& state, CanvasPoint p) const {
    return state.SquareShapes ? SquareCorner(state.AnchorPoint, p) : p;
}

CanvasPoint SquareCorner(CanvasPoint anchor, CanvasPoint p) {
    const std::int64_t dx = static_cast<std::int64_t>(p.x) - anchor.x;
    const std::int64_t dy = static_cast<std::int64_t>(p.y) - anchor.y;
    const std::int64_t side = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    return ToCanvasPoint(anchor.x + (dx < 0 ? -side : side), anchor.y + (dy < 0 ? -side : side));
}

void RectangleTool::Stroke(ToolContext& ctx, CanvasPoint anchor, CanvasPoint p) { ctx.Pen.Rectangle(anchor, p); }

void CircleTool::Stroke(ToolContext& ctx, CanvasPoint anchor, CanvasPoint p) { ctx.Pen.CircleThrough(anchor, p); }

}  // namespace quorvel
