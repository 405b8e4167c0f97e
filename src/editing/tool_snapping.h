// Which points of the mouse the snapping rule applies to, for every tool at
// once: the controller passes each press, move and release through here
// before the active tool sees it.
//
// A point a tool places snaps: a vertex of the Polygon tool and of an Add
// Points edit (with its rubber band), a corner of a rectangle, a circle's
// centre and rim, the handle a Move/Edit drag holds. A press that picks
// something (Move/Edit's selection and handle grab, the polygon an Add Points
// edit opens, Remove Points, Trace) keeps the pointer's own pixel, since a
// snapped point could miss what the user pointed at.
//
// A HotSpot moved whole lands on the grid by its first vertex (a rectangle's
// first corner, a circle's centre): the offset of the drag is chosen so that
// the moved first vertex is a snapped point. The grabbed point itself is any
// pixel inside the shape, and putting it on the grid would leave the shape
// off it.
#pragma once

#include "editing/editing_state.h"
#include "editing/map_model.h"
#include "editing/snapping.h"

namespace quorvel {

enum class PointerEvent { Press, Move, Release };

// The point the active tool is to take for the pointer at `p`.
CanvasPoint SnappedToolPoint(const EditingState& state, const MapModel& doc, const SnapRule& rule,
                             PointerEvent event, CanvasPoint p);

}  // namespace quorvel
