// What every tool works on, the interface of one tool, and the steps that
// several tools share.
#pragma once

#include <cstdint>
#include <string>

#include "editing/editing_state.h"
#include "editing/feedback_pen.h"
#include "editing/hit_testing.h"
#include "editing/map_model.h"
#include "editing/tool_host.h"
#include "editing/view_transform.h"

namespace quorvel {

struct ToolContext {
    MapModel& Doc;
    ToolHost& Host;
    FeedbackPen& Pen;
    EditingState& State;
    // How near a press must come to a vertex, corner or rim to grab it: set by
    // the drawing area's zoom, so that it stays the same on the screen.
    PickTolerance Tolerance = {};
    // The drawing area's zoom, for the handles of the selected HotSpots,
    // which keep their size on the screen.
    ViewTransform View = ViewTransform(kActualSizeStep);
};

// One tool's answer to the mouse. The controller runs the steps common to all
// tools (the right and middle buttons, the flags after a left release) and
// hands the rest to the active tool.
class EditingTool {
public:
    virtual ~EditingTool() = default;
    virtual void LeftPress(ToolContext& ctx, CanvasPoint p) = 0;
    // Only called while a polygon is under construction.
    virtual void RightPress(ToolContext& /*ctx*/) {}
    virtual void Move(ToolContext& /*ctx*/, CanvasPoint /*p*/) {}
    virtual void LeftRelease(ToolContext& /*ctx*/, CanvasPoint /*p*/) {}
};

// A coordinate as the model stores it: signed 16-bit, saturated at the ends of
// that range instead of wrapping round.
std::int16_t ToCoord(std::int64_t v);
CanvasPoint ToCanvasPoint(std::int64_t x, std::int64_t y);

// Makes the front-most HotSpot under the point the selection, or clears the
// selection, and shows the selected HotSpot's URL in the HotSpot URL field. The
// keyboard stays on the drawing area, where the arrow keys nudge the HotSpot.
void SelectHotSpotAt(ToolContext& ctx, CanvasPoint p);

// After an existing HotSpot was selected or put back: the URL field shows its
// URL and is enabled.
void ShowSelectedInUrlField(ToolContext& ctx);
// The URL every selected HotSpot shares; empty when they differ or none is
// selected.
std::string SelectionUrl(const MapModel& doc);
// After the selection changed by Shift/Ctrl+click or a rubber band: a set of
// one as ShowSelectedInUrlField; of several, the URL they share (else an empty
// field), shown without storing it into any of them.
void ShowSelectionInUrlField(ToolContext& ctx);
// After a HotSpot was drawn: as ShowSelectedInUrlField, and the field takes the
// focus, so that the new HotSpot's URL can be typed at once.
void ShowNewHotSpotInUrlField(ToolContext& ctx);

// Reports a HotSpot taken out of the table at `homeIndex` as `before` and now
// back, changed, at `index`: one Replaced change, or nothing when it came back
// unchanged. Every command that changes the table finishes a gesture first, so
// the HotSpot comes back to its home; were it ever to come back elsewhere, it is
// reported as added there, so that the history still matches the table.
void ReportPutBack(ToolContext& ctx, EditAction action, const HotSpot& before, int homeIndex, int index);

// Puts a HotSpot that was taken out of the table back at `homeIndex` (at the
// end when the table has shrunk below it meanwhile). Returns false, after
// telling the user, when the table has no room.
bool PutBack(ToolContext& ctx, HotSpot hotSpot, int homeIndex);

// The capacity checks. Each returns true, after telling the user, when the
// gesture must be refused.
bool RefuseNewHotSpot(ToolContext& ctx);
bool RefuseNewVertex(ToolContext& ctx, const HotSpot& polygon);

std::string TooManyHotSpotsMessage();
std::string TooManyPointsMessage();

}  // namespace quorvel
