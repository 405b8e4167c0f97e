#include "editing/tool_snapping.h"

#include <cstdint>

#include "editing/tool_context.h"

namespace quorvel {
namespace {

enum class PointRole { Pick, Placed, WholeMove };

PointRole RoleOf(const EditingState& st, PointerEvent event) {
    switch (st.ActiveTool) {
    case Tool::Polygon:
        return event == PointerEvent::Press || st.PolygonUnderConstruction() ? PointRole::Placed : PointRole::Pick;
    case Tool::AddPoints:
        // The first press picks the polygon to open; the points after it are placed.
        return st.PolygonUnderConstruction() ? PointRole::Placed : PointRole::Pick;
    case Tool::Rectangle:
    case Tool::Circle:
        return event == PointerEvent::Press || st.MouseHeld ? PointRole::Placed : PointRole::Pick;
    case Tool::MoveEdit:
        if (event == PointerEvent::Press || !st.MouseHeld) return PointRole::Pick;
        if (st.HandleDrag) return PointRole::Placed;
        if (st.MovingWhole) return PointRole::WholeMove;
        return PointRole::Pick;
    case Tool::RemovePoints:
    case Tool::Trace:
        return PointRole::Pick;
    }
    return PointRole::Pick;
}

// The HotSpot a Move/Edit drag holds is still in the table until a whole move
// lifts it, and a reshaped one stays there: it is not one of the others.
int HeldHotSpot(const EditingState& st) {
    if (st.ActiveTool != Tool::MoveEdit) return kNotFound;
    if (st.HandleDrag || (st.MovingWhole && !st.Lifted)) return st.HomeIndex;
    return kNotFound;
}

}  // namespace

CanvasPoint SnappedToolPoint(const EditingState& state, const MapModel& doc, const SnapRule& rule,
                             PointerEvent event, CanvasPoint p) {
    if (!rule.toGrid && !rule.toHotSpots) return p;
    const int skipped = HeldHotSpot(state);
    switch (RoleOf(state, event)) {
    case PointRole::Pick:
        return p;
    case PointRole::Placed:
        return SnapPoint(p, doc.HotSpots, rule, skipped).point;
    case PointRole::WholeMove: {
        const HotSpot& moved = state.WorkHotSpot;
        const std::int64_t dx = static_cast<std::int64_t>(p.x) - state.AnchorPoint.x;
        const std::int64_t dy = static_cast<std::int64_t>(p.y) - state.AnchorPoint.y;
        const CanvasPoint first = ToCanvasPoint(moved.Value(0) + dx, moved.Value(1) + dy);
        const CanvasPoint landed = SnapPoint(first, doc.HotSpots, rule, skipped).point;
        return ToCanvasPoint(static_cast<std::int64_t>(p.x) + landed.x - first.x,
                             static_cast<std::int64_t>(p.y) + landed.y - first.y);
    }
    }
    return p;
}

}  // namespace quorvel
