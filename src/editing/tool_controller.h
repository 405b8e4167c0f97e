// The seven editing tools of the drawing area behind one object: the three mouse
// handlers, the choice of tool, and the editing state they share.
//
// How the main window uses it (one ToolController for the window's lifetime,
// made with the window's MapModel, the window as ToolHost, and the paint
// box canvas as FeedbackSurface):
//   - PaintBoxMouseDown: from the paint box's press and double-click events
//     (the second press of a double click arrives as a double click); the
//     paint box has mouse tracking on, so PaintBoxMouseMove gets every move,
//     also with no button held (the rubber band of a polygon follows it);
//     PaintBoxMouseUp: from the release event. Coordinates are paint box
//     pixels, passed as they come, also outside the paint box while it holds
//     the mouse.
//   - onMoveEditTool to onTraceTool (palette and Tools menu): show the
//     tool's hint page when hints are on, then SelectTool(tool), then check the
//     tool's menu item and put its button down. ToolHost::ReturnToMoveEditTool
//     runs onMoveEditTool.
//   - Every command that reads or changes the whole table (Save Map, Save Map
//     As, Source, the Edit commands, New Map, Open Map, Close Map, Open Image,
//     closing the window) calls FinishPendingEdit() first, before it asks about
//     unsaved changes or touches the table, so that no HotSpot taken out by a
//     gesture is missing from what is saved, shown or closed.
//   - onNewMap calls ResetForNewMap() at its tool-state step, then sets the
//     Move/Edit button and menu check without a hint page.
//   - ToolHost::RecordChange pushes the finished change onto the undo history;
//     the change is made already, so the step's first redo changes nothing.
//   - The drawing area's Escape, Backspace and Enter keys go to CancelGesture,
//     TakeBackVertex and ClosePolygon; SetSquareShapes follows Shift, and
//     every mouse event passes its modifier keys through SetModifiers first.
//   - ToolHost::SetHotSpotUrlText sets hotSpotUrlField's text (its change handler runs on
//     every change, also this one); ShowLimitMessage shows an error box.
#pragma once

#include "editing/editing_state.h"
#include "editing/feedback_pen.h"
#include "editing/feedback_surface.h"
#include "editing/map_model.h"
#include "editing/move_edit_tool.h"
#include "editing/polygon_tools.h"
#include "editing/remove_points_tool.h"
#include "editing/shape_tools.h"
#include "editing/tool_context.h"
#include "editing/tool_host.h"
#include "editing/tool_snapping.h"
#include "editing/trace_tool.h"

namespace quorvel {

class ToolController {
public:
    ToolController(MapModel& doc, ToolHost& host, FeedbackSurface& surface);
    ToolController(const ToolController&) = delete;
    ToolController& operator=(const ToolController&) = delete;

    void PaintBoxMouseDown(MouseButton button, int x, int y);
    void PaintBoxMouseMove(int x, int y);
    void PaintBoxMouseUp(MouseButton button, int x, int y);
    // The mouse has left the paint box: the Trace tool's preview goes.
    void PaintBoxMouseLeft() { trace_.HidePreview(ctx_); }

    // Selects the front-most HotSpot under the point (or none) and shows its URL
    // in the HotSpot URL field. The caller repaints.
    void SelectHotSpotAt(int x, int y);

    // The tool-selection step: ends a drag that is still held, abandons a polygon
    // under construction (an Add Points edit puts its polygon back unchanged),
    // and makes `tool` the active one. Choosing the active tool again does the
    // same.
    void SelectTool(Tool tool);

    // Puts the polygon of an open Add Points edit back unchanged at its place,
    // with its URL, unselected, and repaints. Nothing happens without one.
    void AbandonAddPoints();
    // Settles every gesture that has taken a HotSpot out of the table: an
    // interrupted drag (see EndInterruptedDrag) and an Add Points edit. A polygon
    // of the Polygon tool is not yet part of the map and stays under
    // construction.
    void FinishPendingEdit();
    // The keys of a gesture, from the drawing area. Each returns false when it
    // had nothing to do, so that the key can serve something else.
    // Escape: a drag (Move/Edit, Rectangle, Circle) puts everything back as it
    // was before the press and wipes its feedback; a polygon under construction
    // is abandoned (an Add Points edit puts its polygon back unchanged).
    bool CancelGesture();
    // Backspace: the last vertex of a polygon under construction goes.
    bool TakeBackVertex();
    // Enter: completes a polygon under construction, as the right button does.
    bool ClosePolygon();
    // Whether Shift is held, for the mouse events that follow: the Rectangle
    // tool then draws squares.
    void SetSquareShapes(bool square) { state_.SquareShapes = square; }
    // The modifier keys of the mouse event about to be passed on: Shift also
    // draws squares; with the Move/Edit tool, Shift or Ctrl at a press adds a
    // HotSpot to the selection or takes it out (or starts a band that adds),
    // and Alt at the release of a band selects only what it encloses.
    void SetModifiers(ToolModifiers modifiers) {
        state_.Modifiers = modifiers;
        state_.SquareShapes = modifiers.Shift;
    }
    // A left-button gesture is held or a polygon is under construction.
    bool GestureInProgress() const { return state_.MouseHeld || state_.PolygonUnderConstruction(); }

    // New Map: the map has been replaced, so nothing pending is put back; no
    // polygon under construction, no gesture, the Move/Edit tool.
    void ResetForNewMap();

    // How near a press must come to a vertex, corner or circle's rim to grab
    // it, from the next press on; the drawing area's zoom decides it.
    void SetPickTolerance(PickTolerance tolerance) { ctx_.Tolerance = tolerance; }
    PickTolerance Tolerance() const { return ctx_.Tolerance; }
    // Snapping of the points the tools place (see tool_snapping.h), from the
    // next mouse event on; its reach is the pick tolerance's vertex reach.
    void SetSnapping(const GridSettings& settings) { snapping_ = settings; }
    const GridSettings& Snapping() const { return snapping_; }
    // The zoom, for the handles shown on the selected HotSpots, from the next
    // press on.
    void SetView(const ViewTransform& view) { ctx_.View = view; }

    // The Trace tool's colour tolerance and simplification.
    void SetTraceSettings(const TraceSettings& settings) { trace_.SetSettings(settings); }
    const TraceSettings& GetTraceSettings() const { return trace_.Settings(); }

    const EditingState& State() const { return state_; }
    Tool ActiveTool() const { return state_.ActiveTool; }
    bool PolygonUnderConstruction() const { return state_.PolygonUnderConstruction(); }

private:
    EditingTool& ActiveToolUnit();
    CanvasPoint ToolPoint(PointerEvent event, int x, int y) const;

    MapModel& doc_;
    ToolHost& host_;
    FeedbackPen pen_;
    EditingState state_;
    ToolContext ctx_;
    GridSettings snapping_;

    MoveEditTool moveEdit_;
    PolygonTool polygon_;
    RectangleTool rectangle_;
    CircleTool circle_;
    AddPointsTool addPoints_;
    RemovePointsTool removePoints_;
    TraceTool trace_;
};

}  // namespace quorvel
