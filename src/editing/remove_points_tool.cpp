/*
 * Finds the vertex near a press, has it removed from the map, then hands the host the HotSpot's
 * earlier state as a change record before the buffer is rebuilt.
 */
#include "editing/remove_points_tool.h"

#include "editing/hit_testing.h"

namespace quorvel {

void RemovePointsTool::LeftPress(ToolContext& ctx, CanvasPoint p) {
    const auto found = FindVertexNear(ctx.Doc, p.x, p.y, ctx.Tolerance);
    if (!found) return;
    const int index = found->HotSpotIndex;
    // A copy, not a reference: the removal below alters or deletes this entry, and the change
    // record needs its old state.
    const HotSpot before = ctx.Doc.HotSpots[static_cast<std::size_t>(index)];
    switch (RemovePointsAt(ctx.Doc, p.x, p.y, ctx.Tolerance)) {
        case RemovePointsResult::Nothing:
            // The map is unchanged, so no record and no rebuild.
            return;
        case RemovePointsResult::VertexRemoved:
            ctx.Host.RecordChange(MapChange::Replaced(EditAction::RemovePoint, index, before));
            break;
        case RemovePointsResult::PolygonRemoved:
            ctx.Host.RecordChange(MapChange::Removed(EditAction::RemovePolygon, index, before));
            break;
    }
    ctx.Host.RebuildBuffer();
}

}  // namespace quorvel
