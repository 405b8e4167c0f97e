/*
 * Turns the picture region under the pointer into polygon HotSpots. Move keeps an outline on the
 * drawing area through PreviewAt and ErasePreview, while LeftPress traces afresh and changes the
 * map, so the cached preview never feeds the model. Two pieces of state run side by side: preview_
 * holds the computed region and drawn_ the outline now on screen, and drawn_ can go while preview_
 * stays. A change to the map follows a fixed order: erase the preview, alter the model, rebuild
 * the buffer, record the change.
 */
#include "editing/trace_tool.h"

#include <utility>

namespace quorvel {
namespace {

PixelPoint Pixel(CanvasPoint p) { return {p.x, p.y}; }

// The selection is tested first because SelectedHotSpot is used as an index right after.
bool SelectedPolygon(const MapModel& doc) {
    return doc.HasSelection() && doc.HotSpots[doc.SelectedHotSpot].Kind == HotSpotKind::Polygon;
}

}  // namespace

void TraceTool::SetSettings(const TraceSettings& settings) { settings_ = ClampedTraceSettings(settings); }

void TraceTool::Forget(ToolContext& ctx) {
    ErasePreview(ctx);
    preview_.reset();
}

// p must lie in the picture, since its pixel is read before the cache is tested. Apart from the
// colour at p, the picture is matched by buffer address and size, not by content, so pixels
// rewritten in place need Forget. The reference stays good until a later call refills or drops
// preview_.
const TraceResult& TraceTool::PreviewAt(const PixelView& picture, CanvasPoint p) {
    const std::uint32_t colour = picture.At(p.x, p.y);
    const bool same = preview_ && preview_->pixels == picture.pixels && preview_->width == picture.width &&
                      preview_->height == picture.height && preview_->settings == settings_ &&
                      preview_->colour == colour && preview_->region.Inside(p.x, p.y);
    if (!same) {
        Preview next{picture.pixels, picture.width, picture.height, colour, settings_, {}, {}};
        next.region = FillRegion(picture, Pixel(p), settings_.tolerance);
        next.outline = OutlinePolygon(next.region, settings_.simplify);
        preview_ = std::move(next);
    }
    return preview_->outline;
}

void TraceTool::ErasePreview(ToolContext& ctx) {
    // A repaint since it was drawn has wiped it already; drawing it again
    // would show it, not erase it.
    if (drawn_ && ctx.Pen.Wipes() == drawnAtWipe_) ctx.Pen.PolygonOutline(*drawn_, true);
    drawn_.reset();
}

void TraceTool::Move(ToolContext& ctx, CanvasPoint p) {
    const PixelView picture = ctx.Host.PicturePixels();
    std::optional<HotSpot> next;
    if (!picture.Empty() && picture.Holds(p.x, p.y)) {
        const TraceResult& outline = PreviewAt(picture, p);
        if (outline.ok()) next = PolygonHotSpot(outline.points);
    }
    // An outline already on screen is left as it is; after a wipe the count differs, so the same
    // outline is drawn again.
    const bool unchanged = next && drawn_ && *next == *drawn_ && ctx.Pen.Wipes() == drawnAtWipe_;
    if (unchanged) return;
    ErasePreview(ctx);
    if (!next) return;
    ctx.Pen.PolygonOutline(*next, true);
    drawn_ = std::move(next);
    drawnAtWipe_ = ctx.Pen.Wipes();
}

void TraceTool::LeftPress(ToolContext& ctx, CanvasPoint p) {
    const PixelView picture = ctx.Host.PicturePixels();
    if (picture.Empty() || !picture.Holds(p.x, p.y)) return;
    // Shift (which the controller keeps as SquareShapes) adds to the selection.
    if (ctx.State.SquareShapes && SelectedPolygon(ctx.Doc)) {
        AddToSelected(ctx, picture, p);
    } else {
        TraceNew(ctx, picture, p);
    }
}

void TraceTool::TraceNew(ToolContext& ctx, const PixelView& picture, CanvasPoint p) {
    if (RefuseNewHotSpot(ctx)) return;
    const TraceResult traced = TraceRegion(picture, Pixel(p), settings_);
    if (!traced.ok()) {
        ctx.Host.ShowLimitMessage(traced.problem);
        return;
    }
    HotSpot polygon = PolygonHotSpot(traced.points);
    // The second press of a double click traces the region just traced.
    if (ctx.Doc.HasSelection()) {
        const HotSpot& selected = ctx.Doc.HotSpots[ctx.Doc.SelectedHotSpot];
        if (selected.Kind == HotSpotKind::Polygon && selected.Coords == polygon.Coords) return;
    }
    ErasePreview(ctx);
    if (!ctx.Doc.AppendHotSpot(std::move(polygon))) {
        ctx.Host.ShowLimitMessage(TooManyHotSpotsMessage());
        return;
    }
    ctx.Host.RebuildBuffer();
    ctx.Host.RecordChange(MapChange::Added(EditAction::TraceRegion, ctx.Doc.LastHotSpot()));
    ShowNewHotSpotInUrlField(ctx);
}

void TraceTool::AddToSelected(ToolContext& ctx, const PixelView& picture, CanvasPoint p) {
    const int index = ctx.Doc.SelectedHotSpot;
    // A copy, since ReplaceHotSpot overwrites the entry and the recorded change still needs the
    // old one.
    const HotSpot before = ctx.Doc.HotSpots[static_cast<std::size_t>(index)];
    const TraceResult traced = TraceUnion(picture, Pixel(p), settings_, before);
    if (!traced.ok()) {
        ctx.Host.ShowLimitMessage(traced.problem);
        return;
    }
    ErasePreview(ctx);
    // The polygon keeps its URL, alt text and attributes; only its outline grows.
    HotSpot joined = before;
    const HotSpot outline = PolygonHotSpot(traced.points);
    joined.Coords = outline.Coords;
    joined.LastCoord = outline.LastCoord;
    // A region already inside the polygon can leave the outline as it was, and then no undo step
    // is recorded.
    if (joined == before) return;
    ctx.Doc.ReplaceHotSpot(index, std::move(joined));
    ctx.Host.RebuildBuffer();
    ctx.Host.RecordChange(MapChange::Replaced(EditAction::AddRegion, index, before));
    ShowSelectedInUrlField(ctx);
}

}  // namespace quorvel
