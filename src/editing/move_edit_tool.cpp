#include "editing/move_edit_tool.h"

#include <algorithm>

#include "editing/band_selection.h"
#include "editing/handle_hits.h"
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

// ---- Several HotSpots: the rubber band and the move of the set ----

void StartBand(ToolContext& ctx, CanvasPoint p, bool adds) {
    EditingState& st = ctx.State;
    st.Banding = true;
    st.BandAdds = adds;
    st.AnchorPoint = st.LastMousePoint = p;
}

void DragBand(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    // A band of no extent draws nothing, so the first erase has nothing to undo.
    ctx.Pen.Rectangle(st.AnchorPoint, st.LastMousePoint);
    st.LastMousePoint = p;
    ctx.Pen.Rectangle(st.AnchorPoint, p);
}

// The band between the press and the release selects what it touches, or with
// Alt held at the release only what it encloses; a band that never left its
// press point (a click) selects nothing.
void FinishBand(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    st.Banding = false;
    if (p != st.AnchorPoint) {
        const BandRect band = BandRect::Between(st.AnchorPoint.x, st.AnchorPoint.y, p.x, p.y);
        std::vector<int> found =
            HotSpotsInBand(ctx.Doc, band, st.Modifiers.Alt ? BandRule::Enclosing : BandRule::Touching);
        HotSpotSelection& selection = ctx.Doc.SelectedHotSpot;
        if (st.BandAdds && ctx.Doc.HasSelection()) {
            const int current = selection.Current();
            found.insert(found.end(), selection.Members().begin(), selection.Members().end());
            selection.Assign(std::move(found), current);
        } else {
            selection.Assign(std::move(found));
        }
        ShowSelectionInUrlField(ctx);
    }
    ctx.Host.RebuildBuffer();  // wipes the band
}

// Shift or Ctrl: a HotSpot under the press joins the selection or leaves it; a
// press on the empty picture starts a band that adds to it.
void ToggleOrBandAdding(ToolContext& ctx, CanvasPoint p) {
    const int found = FindHotSpotAt(ctx.Doc, p.x, p.y);
    if (found == kNotFound) {
        StartBand(ctx, p, true);
        return;
    }
    if (!ctx.Doc.HasSelection()) ctx.Doc.SelectedHotSpot = kNoSelection;  // a stale index is no member
    ctx.Doc.SelectedHotSpot.Toggle(found);
    if (!ctx.Doc.HasSelection()) ctx.Host.SetHotSpotUrlText(std::string());
    ShowSelectionInUrlField(ctx);
    ctx.Host.RebuildBuffer();
}

// A handle shown on a selected HotSpot, grabbed even where it lies outside the
// HotSpot; the current one's handles come first.
bool GrabShownHandle(ToolContext& ctx, CanvasPoint p) {
    if (!ctx.Doc.HasSelection()) return false;
    const auto grabs = [&](int i) {
        if (i > ctx.Doc.LastHotSpot()) return false;
        DragHandle handle{ctx.State.DragVertex, ctx.State.DragCornerX, ctx.State.DragCornerY};
        return HitShownHandle(ctx.Doc.HotSpots[static_cast<std::size_t>(i)], p.x, p.y, handle, ctx.View);
    };
    int grabbed = kNotFound;
    if (grabs(ctx.Doc.SelectedHotSpot)) {
        grabbed = ctx.Doc.SelectedHotSpot;
    } else {
        for (int i : ctx.Doc.SelectedHotSpot.Members())
            if (grabs(i)) {
                grabbed = i;
                break;
            }
    }
    if (grabbed == kNotFound) return false;
    // The set stays; the grabbed HotSpot becomes its current one.
    ctx.Doc.SelectedHotSpot.Add(grabbed);
    ShowSelectionInUrlField(ctx);
    DragHandle handle{ctx.State.DragVertex, ctx.State.DragCornerX, ctx.State.DragCornerY};
    HitShownHandle(Selected(ctx), p.x, p.y, handle, ctx.View);
    const HotSpot& h = Selected(ctx);
    EditingState& st = ctx.State;
    st.DragVertex = handle.DragVertex;
    st.DragCornerX = handle.DragCornerX;
    st.DragCornerY = handle.DragCornerY;
    st.DragKind = h.Kind;
    st.HandleDrag = true;
    st.HomeIndex = ctx.Doc.SelectedHotSpot;
    st.DragOriginal = h;
    st.LastMousePoint = h.Kind == HotSpotKind::Circle ? ValuePoint(h, 2) : p;
    return true;
}

void StartGroupMove(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    st.MovingGroup = true;
    st.GroupIndices = ctx.Doc.SelectedHotSpot.Members();
    st.GroupBefores.clear();
    st.GroupBefores.reserve(st.GroupIndices.size());
    for (int i : st.GroupIndices) st.GroupBefores.push_back(ctx.Doc.HotSpots[static_cast<std::size_t>(i)]);
    st.AnchorPoint = st.LastMousePoint = p;
    st.GroupGhostsAt.reset();
}

// One stroke for the whole set: a large selection costs one repaint a step,
// not one per member.
void GhostGroup(ToolContext& ctx, CanvasPoint offset) { ctx.Pen.Ghosts(ctx.State.GroupBefores, offset.x, offset.y); }

// The set stays in the table while it is dragged (the buffer keeps its
// outlines); ghosts at the offset of the mouse follow it.
void DragGroup(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    const CanvasPoint offset{p.x - st.AnchorPoint.x, p.y - st.AnchorPoint.y};
    if (st.GroupGhostsAt == offset) return;
    // A move to the press point itself is no drag yet.
    if (!st.GroupGhostsAt && offset == CanvasPoint{}) return;
    if (st.GroupGhostsAt) GhostGroup(ctx, *st.GroupGhostsAt);
    GhostGroup(ctx, offset);
    st.GroupGhostsAt = offset;
    st.LastMousePoint = p;
}

// The members are still what they were at the press: no keyboard command has
// changed the table or the set meanwhile.
bool GroupStillInPlace(const ToolContext& ctx) {
    const EditingState& st = ctx.State;
    if (ctx.Doc.SelectedHotSpot.Members() != st.GroupIndices) return false;
    for (std::size_t k = 0; k < st.GroupIndices.size(); ++k) {
        const int i = st.GroupIndices[k];
        if (i > ctx.Doc.LastHotSpot() || ctx.Doc.HotSpots[static_cast<std::size_t>(i)] != st.GroupBefores[k])
            return false;
    }
    return true;
}

void ForgetGroup(EditingState& st) {
    st.MovingGroup = false;
    st.GroupIndices.clear();
    st.GroupBefores.clear();
    st.GroupGhostsAt.reset();
}

// Every member shifted by the offset of the last mouse move, reported as one
// step; a drag back to the start, or one whose set a command changed
// meanwhile, changes nothing; a press and release without a move is a click.
void FinishGroupMove(ToolContext& ctx) {
    EditingState& st = ctx.State;
    const bool drawn = st.GroupGhostsAt.has_value();
    const int dx = st.LastMousePoint.x - st.AnchorPoint.x;
    const int dy = st.LastMousePoint.y - st.AnchorPoint.y;
    if (drawn && (dx != 0 || dy != 0) && GroupStillInPlace(ctx)) {
        bool changed = false;
        for (std::size_t k = 0; k < st.GroupIndices.size(); ++k) {
            HotSpot& h = ctx.Doc.HotSpots[static_cast<std::size_t>(st.GroupIndices[k])];
            h = Shifted(st.GroupBefores[k], dx, dy);
            changed = changed || h != st.GroupBefores[k];
        }
        ctx.Host.RebuildBuffer();
        if (changed)
            ctx.Host.RecordChange(MapChange::ReplacedSeveral(EditAction::Move, st.GroupIndices,
                                                             std::move(st.GroupBefores), ctx.Doc.SelectedHotSpot));
    } else if (drawn) {
        ctx.Host.RebuildBuffer();
    } else {
        // A click on a member, with no drag: the click selects that one alone.
        ctx.Doc.SelectedHotSpot = ctx.Doc.SelectedHotSpot.Current();
        ShowSelectionInUrlField(ctx);
        ctx.Host.RebuildBuffer();
    }
    ForgetGroup(st);
}

// Nothing of the set has moved yet: the ghosts go with a repaint.
void CancelGroup(ToolContext& ctx) {
    if (ctx.State.GroupGhostsAt) ctx.Host.RebuildBuffer();
    ForgetGroup(ctx.State);
}

}  // namespace

void MoveEditTool::LeftPress(ToolContext& ctx, CanvasPoint p) {
    ctx.State.MouseHeld = true;
    const ToolModifiers m = ctx.State.Modifiers;
    if (m.Shift || m.Ctrl) {
        ToggleOrBandAdding(ctx, p);
        return;
    }
    if (GrabShownHandle(ctx, p)) {
        ctx.Host.RebuildBuffer();
        return;
    }
    const int found = FindHotSpotAt(ctx.Doc, p.x, p.y);
    if (found != kNotFound && ctx.Doc.HasSelection() && ctx.Doc.SelectedHotSpot.Count() > 1 &&
        ctx.Doc.SelectedHotSpot.Contains(found)) {
        // A member of a selection of several: the set stays and moves together.
        ctx.Doc.SelectedHotSpot.Add(found);
        ShowSelectionInUrlField(ctx);
        ctx.Host.RebuildBuffer();
        if (GrabHandle(ctx, Selected(ctx), p)) return;
        StartGroupMove(ctx, p);
        return;
    }
    SelectHotSpotAt(ctx, p);
    ctx.Host.RebuildBuffer();
    if (!ctx.Doc.HasSelection()) {
        StartBand(ctx, p, false);
        return;
    }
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
    } else if (ctx.State.MovingGroup) {
        DragGroup(ctx, p);
    } else if (ctx.State.Banding) {
        DragBand(ctx, p);
    }
}

void MoveEditTool::LeftRelease(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    if (st.HandleDrag) FinishHandleDrag(ctx, p);
    st.MouseHeld = false;
    if (st.MovingWhole && st.Lifted) PutBackMoved(ctx);
    st.MovingWhole = false;
    st.WorkHotSpot = EmptyWorkHotSpot();
    if (st.MovingGroup) FinishGroupMove(ctx);
    if (st.Banding) FinishBand(ctx, p);
}

bool CancelMoveEditDrag(ToolContext& ctx) {
    EditingState& st = ctx.State;
    if (!st.MouseHeld) return false;
    if (st.MovingGroup || st.Banding) {
        // The set has not moved yet, and a band selects only at its release.
        CancelGroup(ctx);
        if (st.Banding) ctx.Host.RebuildBuffer();
        st.Banding = false;
        st.MouseHeld = false;
        return true;
    }
    if (!st.MovingWhole && !st.HandleDrag) return false;
    if (st.MovingWhole && st.Lifted) {
        PutBack(ctx, st.WorkHotSpot, st.HomeIndex);
    } else if (st.HandleDrag && st.DragOriginal && DraggedHotSpot(ctx)) {
        // In place, so that a selection of several stays as it is.
        ctx.Doc.HotSpots[static_cast<std::size_t>(st.HomeIndex)] = *st.DragOriginal;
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
    if (st.MovingGroup) CancelGroup(ctx);
    if (st.Banding) {
        st.Banding = false;
        ctx.Host.RebuildBuffer();
    }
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
            // The middle of an edge moves one axis only.
            if (state.DragCornerX != kHandleFixed) hotSpot.SetValue(static_cast<std::size_t>(state.DragCornerX), x);
            if (state.DragCornerY != kHandleFixed) hotSpot.SetValue(static_cast<std::size_t>(state.DragCornerY), y);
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
