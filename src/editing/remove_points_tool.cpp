#include "editing/remove_points_tool.h"

#include "editing/hit_testing.h"

namespace quorvel {

void RemovePointsTool::LeftPress(ToolContext& ctx, CanvasPoint p) {
    if (RemovePointsAt(ctx.Doc, p.x, p.y, ctx.Tolerance) != RemovePointsResult::Nothing) ctx.Host.RebuildBuffer();
}

}  // namespace quorvel
