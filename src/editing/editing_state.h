// The editing state of the mouse tools: which tool is active and where the
// current gesture stands. One instance lives in the ToolController.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editing/feedback_surface.h"
#include "editing/map_model.h"

namespace quorvel {

// The seven tools, numbered as the palette and the Tools menu order them.
enum class Tool : std::uint8_t {
    MoveEdit = 0,
    Polygon = 1,
    Rectangle = 2,
    Circle = 3,
    AddPoints = 4,
    RemovePoints = 5,
    Trace = 6,
};
inline constexpr int kToolCount = 7;

enum class MouseButton { Left, Right, Middle };

// The modifier keys held at a mouse event.
struct ToolModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool operator==(const ToolModifiers&) const = default;
};

// The work copy with no polygon under construction: its count (LastCoord) is -1.
inline HotSpot EmptyWorkHotSpot() {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords.clear();
    h.LastCoord = -1;
    return h;
}

struct EditingState {
    Tool ActiveTool = Tool::MoveEdit;
    // The polygon under construction, or the copy of a HotSpot being moved whole.
    // Its LastCoord is the count: the index of the last value in use, -1 when no
    // polygon is under construction.
    HotSpot WorkHotSpot = EmptyWorkHotSpot();
    // Where the current gesture began, or the last vertex placed of a polygon
    // under construction.
    CanvasPoint AnchorPoint;
    // The mouse position of the last feedback drawn.
    CanvasPoint LastMousePoint;
    bool MouseHeld = false;    // a left-button gesture that mouse moves follow
    bool MovingWhole = false;  // the selected HotSpot is being dragged whole
    bool Lifted = false;       // ... and has been taken out of the table
    bool HandleDrag = false;   // a handle of the selected HotSpot is being dragged
    // Table index to which a lifted or reopened HotSpot returns.
    int HomeIndex = 0;
    // The grabbed handle.
    int DragVertex = 0;
    int DragCornerX = 0;
    int DragCornerY = 1;
    // The kind of the HotSpot whose handle is being dragged, so that a drag
    // never writes into a HotSpot of another shape that a keyboard command
    // selected meanwhile.
    HotSpotKind DragKind = HotSpotKind::Rectangle;
    // Add Points: the polygon as it was when reopened, put back unchanged when
    // the edit is abandoned. Empty while no Add Points edit is open.
    std::optional<HotSpot> ReopenedPolygon;
    // Move/Edit handle drags: the HotSpot as it was at the press, for the undo
    // history and for Escape, which puts it back.
    std::optional<HotSpot> DragOriginal;
    // Shift is held: the Rectangle tool draws a square.
    bool SquareShapes = false;
    // The modifiers of the latest mouse event.
    ToolModifiers Modifiers;
    // Move/Edit: a rubber band from AnchorPoint is being dragged; BandAdds when
    // it adds to the selection (Shift or Ctrl at the press) rather than
    // replacing it.
    bool Banding = false;
    bool BandAdds = false;
    // Move/Edit: a selection of several is being dragged whole. The members and
    // their values at the press; GroupGhostsAt the offset whose ghosts are on
    // the screen, when any are.
    bool MovingGroup = false;
    std::vector<int> GroupIndices;
    std::vector<HotSpot> GroupBefores;
    std::optional<CanvasPoint> GroupGhostsAt;

    int WorkCount() const { return WorkHotSpot.LastCoord; }
    // A polygon is under construction exactly when the tool is Polygon or Add
    // Points and the work copy holds at least one value.
    bool PolygonUnderConstruction() const {
        return (ActiveTool == Tool::Polygon || ActiveTool == Tool::AddPoints) && WorkCount() >= 0;
    }
    bool AddPointsEditOpen() const { return ReopenedPolygon.has_value(); }
};

}  // namespace quorvel
