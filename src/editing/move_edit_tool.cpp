#include "editing/move_edit_tool.h"

#include <algorithm>

#include "editing/hit_testing.h"

namespace quorvel {

namespace {

HotSpot& Selected(ToolContext& ctx) { return ctx.Doc.HotSpots[ctx.Doc.SelectedHotSpot]; }

CanvasPoint ValuePoint(const HotSpot& h, std::size_t i) { return {h.Value(i), h.Value(i + 1)}; }

bool GrabHandle(ToolContext& ctx, const HotSpot& h, CanvasPoint p) {
    EditingState& st = ctx.State;
    DragHandle handle{st.DragVertex, st.DragCornerX, st.DragCornerY};
    if (!HitHandle(h, p.x, p.y, handle, ctx.Tolerance)) return false;
    st.DragVertex = handle.DragVertex;
    st.DragCornerX = handle.DragCornerX;
    st.DragCornerY = handle.DragCornerY;
    st.DragKind = h.Kind;
    st.HandleDrag = true;
    st.HomeIndex = ctx.Doc.SelectedHotSpot;
    st.DragOriginal = h;
    // A circle's feedback is drawn through the point the mouse stands for: at
    // first the stored circumference point.
    st.LastMousePoint = h.Kind == HotSpotKind::Circle ? ValuePoint(h, 2) : p;
    return true;
}

void StartWholeMove(ToolContext& ctx, const HotSpot& h, CanvasPoint p) {
    EditingState& st = ctx.State;
    st.WorkHotSpot = h;
    st.HomeIndex = ctx.Doc.SelectedHotSpot;
    st.AnchorPoint = st.LastMousePoint = p;
    st.MovingWhole = true;
}

void DragHandleTo(ToolContext& ctx, CanvasPoint p) {
    HotSpot* h = DraggedHotSpot(ctx);
    if (!h) return;
    EditingState& st = ctx.State;
    switch (h->Kind) {
        case HotSpotKind::Circle: {
            // The model keeps the old circle until the release.
            const CanvasPoint centre = ValuePoint(*h, 0);
            ctx.Pen.CircleThrough(centre, st.LastMousePoint);
            st.LastMousePoint = p;
            ctx.Pen.CircleThrough(centre, p);
            break;
        }
        case HotSpotKind::Polygon:
            ctx.Pen.PolygonOutline(*h, true);
            ApplyHandle(*h, st, p);
            ctx.Pen.PolygonOutline(*h, true);
            break;
        case HotSpotKind::Rectangle:
            ctx.Pen.Rectangle(ValuePoint(*h, 0), ValuePoint(*h, 2));
            ApplyHandle(*h, st, p);
            ctx.Pen.Rectangle(ValuePoint(*h, 0), ValuePoint(*h, 2));
            break;
    }
}

// The first move of a whole move takes the HotSpot out of the table; its old
// outline stays on the screen until the release repaints.
bool LiftIfNeeded(ToolContext& ctx) {
    EditingState& st = ctx.State;
    if (st.Lifted) return true;
    if (!ctx.Doc.HasSelection() || ctx.Doc.SelectedHotSpot != st.HomeIndex) {
        // A keyboard command changed the selection since the press: the copy
        // no longer stands for the selected HotSpot, so nothing is moved.
        st.MovingWhole = false;
        return false;
    }
    ctx.Doc.RemoveHotSpot(st.HomeIndex);
    st.Lifted = true;
    return true;
}

void DragWhole(ToolContext& ctx, CanvasPoint p) {
    if (!LiftIfNeeded(ctx)) return;
    EditingState& st = ctx.State;
    const CanvasPoint a = st.AnchorPoint;
    // The first erase lands at offset 0, where nothing was drawn: that ghost
    // stays at the starting place until the release.
    ctx.Pen.Ghost(st.WorkHotSpot, st.LastMousePoint.x - a.x, st.LastMousePoint.y - a.y);
    ctx.Pen.Ghost(st.WorkHotSpot, p.x - a.x, p.y - a.y);
    st.LastMousePoint = p;
}

// The reshape as one step of the history, when the drag changed anything.
void ReportReshape(ToolContext& ctx) {
    EditingState& st = ctx.State;
    if (st.DragOriginal) ReportPutBack(ctx, EditAction::Reshape, *st.DragOriginal, st.HomeIndex, st.HomeIndex);
    st.DragOriginal.reset();
}

void FinishHandleDrag(ToolContext& ctx, CanvasPoint p) {
    if (HotSpot* h = DraggedHotSpot(ctx)) {
        ApplyHandle(*h, ctx.State, p);
        ctx.Host.RebuildBuffer();
        ReportReshape(ctx);
    }
    ctx.State.HandleDrag = false;
    ctx.State.DragOriginal.reset();
}

// The lifted HotSpot goes back shifted by the offset of the last mouse move
// (not of the release point) to its place in the z-order, selected.
void PutBackMoved(ToolContext& ctx) {
    EditingState& st = ctx.State;
    const int dx = st.LastMousePoint.x - st.AnchorPoint.x;
    const int dy = st.LastMousePoint.y - st.AnchorPoint.y;
    if (!ctx.Doc.AppendHotSpot(Shifted(st.WorkHotSpot, dx, dy))) {
        ctx.Host.ShowLimitMessage(TooManyHotSpotsMessage());
        ctx.Host.RebuildBuffer();
        return;
    }
    ctx.Host.EnableHotSpotUrlField();
    ctx.Host.SetHotSpotUrlText(ctx.Doc.URL(ctx.Doc.LastHotSpot()));
    ctx.Host.RebuildBuffer();
    // A keyboard command may have shrunk the table during the drag; then the
    // HotSpot stays at the end.
    ctx.Doc.MoveLastTo(std::min(st.HomeIndex, ctx.Doc.LastHotSpot()));
    ReportPutBack(ctx, EditAction::Move, st.WorkHotSpot, st.HomeIndex, ctx.Doc.SelectedHotSpot);
}

}  // namespace

void MoveEditTool::LeftPress(ToolContext& ctx, CanvasPoint p) {
    SelectHotSpotAt(ctx, p);
    ctx.State.MouseHeld = true;
    ctx.Host.RebuildBuffer();
    if (!ctx.Doc.HasSelection()) return;
    const HotSpot& h = Selected(ctx);
    if (GrabHandle(ctx, h, p)) return;
    StartWholeMove(ctx, h, p);
}

void MoveEditTool::Move(ToolContext& ctx, CanvasPoint p) {
    if (!ctx.State.MouseHeld) return;
    if (ctx.State.HandleDrag) {
        DragHandleTo(ctx, p);
    } else if (ctx.State.MovingWhole) {
        DragWhole(ctx, p);
    }
}

void MoveEditTool::LeftRelease(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    if (st.HandleDrag) FinishHandleDrag(ctx, p);
    st.MouseHeld = false;
    if (st.MovingWhole && st.Lifted) PutBackMoved(ctx);
    st.MovingWhole = false;
    st.WorkHotSpot = EmptyWorkHotSpot();
}

bool CancelMoveEditDrag(ToolContext& ctx) {
    EditingState& st = ctx.State;
    if (!st.MouseHeld || (!st.MovingWhole && !st.HandleDrag)) return false;
    if (st.MovingWhole && st.Lifted) {
        PutBack(ctx, st.WorkHotSpot, st.HomeIndex);
    } else if (st.HandleDrag && st.DragOriginal && DraggedHotSpot(ctx)) {
        ctx.Doc.ReplaceHotSpot(st.HomeIndex, *st.DragOriginal);
    }
    st.WorkHotSpot = EmptyWorkHotSpot();
    st.DragOriginal.reset();
    st.MouseHeld = false;
    st.MovingWhole = false;
    st.HandleDrag = false;
    // The feedback goes with the repaint; the buffer is the map as before.
    ctx.Host.RebuildBuffer();
    return true;
}

void EndInterruptedDrag(ToolContext& ctx) {
    EditingState& st = ctx.State;
    if (st.MovingWhole && st.Lifted) {
        if (PutBack(ctx, st.WorkHotSpot, st.HomeIndex)) ctx.Doc.SelectedHotSpot = kNoSelection;
        ctx.Host.RebuildBuffer();
    } else if (st.HandleDrag) {
        if (HotSpot* h = DraggedHotSpot(ctx)) {
            // Polygons and rectangles follow the mouse in the model already; a
            // circle keeps its feedback point until now.
            if (h->Kind == HotSpotKind::Circle) ApplyHandle(*h, st, st.LastMousePoint);
            ctx.Host.RebuildBuffer();
            ReportReshape(ctx);
        }
    }
    st.DragOriginal.reset();
    if (st.MovingWhole) st.WorkHotSpot = EmptyWorkHotSpot();
    st.MouseHeld = false;
    st.MovingWhole = false;
    st.HandleDrag = false;
}

HotSpot* DraggedHotSpot(ToolContext& ctx) {
    if (!ctx.Doc.HasSelection()) return nullptr;
    // Another HotSpot selected meanwhile is not the one grabbed, whatever its shape.
    if (ctx.Doc.SelectedHotSpot != ctx.State.HomeIndex) return nullptr;
    HotSpot& h = Selected(ctx);
    const EditingState& st = ctx.State;
    if (h.Kind != st.DragKind) return nullptr;
    if (h.Kind == HotSpotKind::Polygon && st.DragVertex + 1 >= 2 * PolygonPointCount(h)) return nullptr;
    return &h;
}

void ApplyHandle(HotSpot& hotSpot, const EditingState& state, CanvasPoint p) {
    const auto x = static_cast<std::int16_t>(p.x);
    const auto y = static_cast<std::int16_t>(p.y);
    switch (hotSpot.Kind) {
        case HotSpotKind::Circle:
            hotSpot.SetValue(2, x);
            hotSpot.SetValue(3, y);
            break;
        case HotSpotKind::Polygon:
            hotSpot.SetValue(static_cast<std::size_t>(state.DragVertex), x);
            hotSpot.SetValue(static_cast<std::size_t>(state.DragVertex) + 1, y);
            break;
        case HotSpotKind::Rectangle:
            hotSpot.SetValue(static_cast<std::size_t>(state.DragCornerX), x);
            hotSpot.SetValue(static_cast<std::size_t>(state.DragCornerY), y);
            break;
    }
}

HotSpot Shifted(const HotSpot& hotSpot, int dx, int dy) {
    HotSpot moved = hotSpot;
    for (std::size_t i = 0; i < moved.Coords.size(); ++i) {
        const int offset = (i % 2 == 0) ? dx : dy;
        moved.Coords[i] = ToCoord(static_cast<std::int64_t>(moved.Coords[i]) + offset);
    }
    return moved;
}

}  // namespace quorvel
