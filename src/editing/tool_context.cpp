/*
 * Steps that several tools share: fitting coordinates into 16 bits, showing the selection in the
 * URL field, returning a HotSpot to the table and refusing what would exceed a capacity. The
 * selection and the field are tied together, because the field's change handler stores a new text
 * into the selected HotSpot. The order of selecting and setting the text therefore matters
 * throughout. PutBack has to succeed before ReportPutBack, which reads the table at the HotSpot's
 * new index.
 */
#include "editing/tool_context.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "editing/hit_testing.h"
#include "text/ui_text.h"

namespace quorvel {

// 40000 becomes 32767, where a bare cast would wrap it to -25536.
std::int16_t ToCoord(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(v, lo, hi));
}

CanvasPoint ToCanvasPoint(std::int64_t x, std::int64_t y) { return {ToCoord(x), ToCoord(y)}; }

void SelectHotSpotAt(ToolContext& ctx, CanvasPoint p) {
    // Emptying the field first, with nothing selected, stores nothing.
    ctx.Doc.SelectedHotSpot = kNoSelection;
    ctx.Host.SetHotSpotUrlText(std::string());
    const int found = FindHotSpotAt(ctx.Doc, p.x, p.y);
    if (found == kNotFound) return;
    ctx.Doc.SelectedHotSpot = static_cast<std::uint16_t>(found);
    ShowSelectedInUrlField(ctx);
}

// Needs a selected HotSpot, as the URL is looked up without a check.
void ShowSelectedInUrlField(ToolContext& ctx) {
    ctx.Host.SetHotSpotUrlText(ctx.Doc.URL(ctx.Doc.SelectedHotSpot));
    ctx.Host.EnableHotSpotUrlField();
}

std::string SelectionUrl(const MapModel& doc) {
    const std::vector<int>& members = doc.SelectedHotSpot.Members();
    if (members.empty() || !doc.HasSelection()) return std::string();
    const std::string& first = doc.URL(members.front());
    // An index past the end of the table also gives an empty text; that test stands first, so that
    // no URL is looked up for it.
    for (int i : members)
        if (i > doc.LastHotSpot() || doc.URL(i) != first) return std::string();
    return first;
}

void ShowSelectionInUrlField(ToolContext& ctx) {
    // With nothing selected the field is left as it is.
    if (ctx.Doc.SelectedHotSpot.Count() <= 1) {
        if (ctx.Doc.HasSelection()) ShowSelectedInUrlField(ctx);
        return;
    }
    // The field's change handler stores what it is given into the selection;
    // shown with nothing selected, the text stores nothing.
    const std::string shared = SelectionUrl(ctx.Doc);
    // The shared URL and this copy must both be taken before the selection is cleared, or there
    // would be nothing left to read or restore.
    const HotSpotSelection chosen = ctx.Doc.SelectedHotSpot;
    ctx.Doc.SelectedHotSpot = kNoSelection;
    ctx.Host.SetHotSpotUrlText(shared);
    ctx.Doc.SelectedHotSpot = chosen;
    ctx.Host.EnableHotSpotUrlField();
}

void ShowNewHotSpotInUrlField(ToolContext& ctx) {
    ShowSelectedInUrlField(ctx);
    ctx.Host.FocusHotSpotUrlField();
}

void ReportPutBack(ToolContext& ctx, EditAction action, const HotSpot& before, int homeIndex, int index) {
    if (index == homeIndex) {
        if (ctx.Doc.HotSpots[static_cast<std::size_t>(index)] != before)
            ctx.Host.RecordChange(MapChange::Replaced(action, index, before));
        return;
    }
    ctx.Host.RecordChange(MapChange::Added(action, index));
}

bool PutBack(ToolContext& ctx, HotSpot hotSpot, int homeIndex) {
    if (!ctx.Doc.AppendHotSpot(std::move(hotSpot))) {
        ctx.Host.ShowLimitMessage(TooManyHotSpotsMessage());
        return false;
    }
    // LastHotSpot already counts the appended HotSpot: with home 5 and three others left, it
    // stands at index 3 and stays there.
    ctx.Doc.MoveLastTo(std::min(homeIndex, ctx.Doc.LastHotSpot()));
    return true;
}

bool RefuseNewHotSpot(ToolContext& ctx) {
    if (!ctx.Doc.IsFull()) return false;
    ctx.Host.ShowLimitMessage(TooManyHotSpotsMessage());
    return true;
}

bool RefuseNewVertex(ToolContext& ctx, const HotSpot& polygon) {
    // Asked before the point is added, so a polygon one short of the limit still gets its last
    // point.
    if (PolygonPointCount(polygon) < kMaxPolygonPoints) return false;
    ctx.Host.ShowLimitMessage(TooManyPointsMessage());
    return true;
}

std::string TooManyHotSpotsMessage() {
    return FilledText(QUORVEL_TR("ToolContext", "The map already holds %1 HotSpots, the most it can hold. Delete a "
                                                "HotSpot before adding another."),
                      {std::to_string(kMaxHotSpots)});
}

// The number comes from the constant RefuseNewVertex tests, so the text follows a change of the
// limit.
std::string TooManyPointsMessage() {
    return FilledText(QUORVEL_TR("ToolContext", "A polygon can have at most %1 points, so no point was added. Click "
                                                "the right mouse button to complete the polygon."),
                      {std::to_string(kMaxPolygonPoints)});
}

}  // namespace quorvel
