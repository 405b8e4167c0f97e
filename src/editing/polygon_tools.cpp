#include "editing/polygon_tools.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

void AddVertex(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    HotSpot& work = st.WorkHotSpot;
    if (st.WorkCount() < 0) {
        work = EmptyWorkHotSpot();
        work.Kind = HotSpotKind::Polygon;
    }
    if (RefuseNewVertex(ctx, work)) return;
    const auto next = static_cast<std::size_t>(st.WorkCount() + 1);
    work.Coords.resize(next + 2);
    work.Coords[next] = static_cast<std::int16_t>(p.x);
    work.Coords[next + 1] = static_cast<std::int16_t>(p.y);
    work.LastCoord = static_cast<std::int16_t>(st.WorkCount() + 2);
    st.AnchorPoint = st.LastMousePoint = p;
}

// The rubber band of the next edge, with or without a button held. The edges
// already placed stay: each was the rubber band when its end vertex was placed.
void RubberBand(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    if (!st.PolygonUnderConstruction()) return;
    ctx.Pen.Line(st.AnchorPoint, st.LastMousePoint);
    ctx.Pen.Line(st.AnchorPoint, p);
    st.LastMousePoint = p;
}

// The polygon under construction as a table entry.
HotSpot CompletedPolygon(const EditingState& st) {
    HotSpot polygon = st.WorkHotSpot;
    polygon.Kind = HotSpotKind::Polygon;
    polygon.Coords.resize(static_cast<std::size_t>(st.WorkCount() + 1));
    return polygon;
}

// Fewer than three vertices: the polygon is dropped (an Add Points edit puts the
// reopened polygon back) and the repaint wipes its lines.
bool DiscardIfTooFewVertices(ToolContext& ctx) {
    if (ctx.State.WorkCount() >= 5) return false;
    AbandonPolygon(ctx);
    ctx.Host.RebuildBuffer();
    return true;
}

// Appends the completed polygon, selected; false when the table has no room.
bool AppendCompleted(ToolContext& ctx) {
    EditingState& st = ctx.State;
    const bool appended = ctx.Doc.AppendHotSpot(CompletedPolygon(st));
    st.WorkHotSpot = EmptyWorkHotSpot();
    st.ReopenedPolygon.reset();
    if (!appended) {
        ctx.Host.ShowLimitMessage(TooManyHotSpotsMessage());
        ctx.Host.RebuildBuffer();
        return false;
    }
    ctx.Host.RebuildBuffer();
    ctx.Host.EnableHotSpotUrlField();
    return true;
}

// The feedback of the polygon under construction as the clicks and moves that
// built it left it: a reopened polygon's outline, one line per edge placed, and
// the rubber band to the mouse.
void RedrawConstruction(ToolContext& ctx) {
    const EditingState& st = ctx.State;
    const std::vector<CanvasPoint> points = PolygonPoints(st.WorkHotSpot);
    std::size_t first = 0;
    if (st.ReopenedPolygon) {
        first = static_cast<std::size_t>(PolygonPointCount(*st.ReopenedPolygon)) - 1;
        ctx.Pen.PolygonOutline(*st.ReopenedPolygon, false);
    }
    for (std::size_t k = first + 1; k < points.size(); ++k) ctx.Pen.Line(points[k - 1], points[k]);
    ctx.Pen.Line(st.AnchorPoint, st.LastMousePoint);
}

}  // namespace

void PolygonTool::LeftPress(ToolContext& ctx, CanvasPoint p) {
    // A polygon that could never be added is refused at its first vertex.
    if (!ctx.State.PolygonUnderConstruction() && RefuseNewHotSpot(ctx)) return;
    AddVertex(ctx, p);
}

void PolygonTool::RightPress(ToolContext& ctx) {
    if (DiscardIfTooFewVertices(ctx)) return;
    if (!AppendCompleted(ctx)) return;
    ctx.Host.RecordChange(MapChange::Added(EditAction::DrawPolygon, ctx.Doc.LastHotSpot()));
    // The field mirrors the new polygon's URL, which is empty.
    ShowNewHotSpotInUrlField(ctx);
    ctx.Host.ReturnToMoveEditTool();
}

void PolygonTool::Move(ToolContext& ctx, CanvasPoint p) { RubberBand(ctx, p); }

void AddPointsTool::LeftPress(ToolContext& ctx, CanvasPoint p) {
    EditingState& st = ctx.State;
    if (st.PolygonUnderConstruction()) {
        AddVertex(ctx, p);
        return;
    }
    SelectHotSpotAt(ctx, p);
    if (!ctx.Doc.HasSelection()) return;
    st.HomeIndex = ctx.Doc.SelectedHotSpot;
    const HotSpot& hit = ctx.Doc.HotSpots[ctx.Doc.SelectedHotSpot];
    const int vertices = PolygonPointCount(hit);
    if (hit.Kind != HotSpotKind::Polygon || vertices == 0) return;

    // Reopen: the work copy continues after the old last vertex.
    st.ReopenedPolygon = hit;
    st.WorkHotSpot = hit;
    st.WorkHotSpot.Coords.resize(static_cast<std::size_t>(2 * vertices));
    st.WorkHotSpot.LastCoord = static_cast<std::int16_t>(2 * vertices - 1);
    const auto last = static_cast<std::size_t>(2 * vertices - 2);
    st.AnchorPoint = st.LastMousePoint = {hit.Value(last), hit.Value(last + 1)};
    st.MouseHeld = true;
    ctx.Doc.RemoveHotSpot(st.HomeIndex);
    ctx.Host.RebuildBuffer();
    ctx.Pen.PolygonOutline(st.WorkHotSpot, false);
}

void AddPointsTool::RightPress(ToolContext& ctx) {
    if (DiscardIfTooFewVertices(ctx)) return;
    const std::string url = ctx.State.WorkHotSpot.URL;
    const int home = ctx.State.HomeIndex;
    const HotSpot before = *ctx.State.ReopenedPolygon;
    if (!AppendCompleted(ctx)) return;
    ctx.Host.SetHotSpotUrlText(url);
    ctx.Doc.MoveLastTo(std::min(home, ctx.Doc.LastHotSpot()));
    ReportPutBack(ctx, EditAction::AddPoints, before, home, ctx.Doc.SelectedHotSpot);
}

void AddPointsTool::Move(ToolContext& ctx, CanvasPoint p) { RubberBand(ctx, p); }

void AbandonAddPointsEdit(ToolContext& ctx) {
    EditingState& st = ctx.State;
    if (!st.AddPointsEditOpen()) return;
    HotSpot original = std::move(*st.ReopenedPolygon);
    st.ReopenedPolygon.reset();
    st.WorkHotSpot = EmptyWorkHotSpot();
    if (PutBack(ctx, std::move(original), st.HomeIndex)) ctx.Doc.SelectedHotSpot = kNoSelection;
}

bool TakeBackVertex(ToolContext& ctx) {
    EditingState& st = ctx.State;
    if (!st.PolygonUnderConstruction()) return false;
    const int kept = st.ReopenedPolygon ? PolygonPointCount(*st.ReopenedPolygon) : 0;
    const int vertices = st.WorkCount() / 2 + 1;
    if (vertices <= kept) return false;
    if (vertices == 1) {
        AbandonPolygon(ctx);
        ctx.Host.RebuildBuffer();
        return true;
    }
    st.WorkHotSpot.LastCoord = static_cast<std::int16_t>(st.WorkCount() - 2);
    st.WorkHotSpot.Coords.resize(static_cast<std::size_t>(st.WorkCount() + 1));
    const auto last = static_cast<std::size_t>(st.WorkCount() - 1);
    st.AnchorPoint = {st.WorkHotSpot.Value(last), st.WorkHotSpot.Value(last + 1)};
    ctx.Host.RebuildBuffer();
    RedrawConstruction(ctx);
    return true;
}

bool CancelPolygon(ToolContext& ctx) {
    if (!ctx.State.PolygonUnderConstruction()) return false;
    AbandonPolygon(ctx);
    ctx.Host.RebuildBuffer();
    return true;
}

void AbandonPolygon(ToolContext& ctx) {
    AbandonAddPointsEdit(ctx);
    ctx.State.WorkHotSpot = EmptyWorkHotSpot();
}

}  // namespace quorvel
