// Whether a press lands on a handle shown on a selected HotSpot. The handles
// keep their size on the screen at every zoom, so the question is asked in
// screen pixels: the press's picture pixel is drawn within kHandleScreenReach
// screen pixels of the handle's point along each axis, inside the HotSpot or
// not.
#pragma once

#include "editing/hit_testing.h"
#include "editing/view_transform.h"

namespace quorvel {

// On true, sets the fields of `handle` for the handle hit (HandleAt); the
// corners of a rectangle come before the middles of its edges, and otherwise
// the first handle in order wins.
bool HitShownHandle(const HotSpot& hotSpot, int x, int y, DragHandle& handle, const ViewTransform& view);

}  // namespace quorvel
