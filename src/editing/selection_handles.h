// The handles of the selected HotSpots on the drawing area: small squares at
// HandlePoints (a polygon's vertices, a rectangle's corners and edge middles,
// a circle's top, right, bottom and left), drawn on the shown image at the
// same size on the screen at every zoom. A dark border round a light middle
// stays visible on any picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

#include "editing/map_model.h"
#include "editing/view_transform.h"

namespace quorvel {

// A handle is the square of screen pixels within kHandleScreenReach of its
// point along each axis (view_transform.h).
inline constexpr QRgb kHandleDark = 0xff000000u;
inline constexpr QRgb kHandleLight = 0xffffffffu;

// Where the handles of a HotSpot stand on a view whose top left corner is
// `origin` of the zoomed picture: the screen pixels of HandlePoints.
std::vector<QPoint> HandlesInView(const HotSpot& hotSpot, const ViewTransform& view, QPoint origin);

// Draws the handles of every HotSpot of `members` (indices into `hotSpots`; any
// beyond the table skipped) onto `shown`, a Format_RGB32 image showing the
// zoomed picture from `origin` on.
void DrawSelectionHandles(QImage& shown, const std::vector<HotSpot>& hotSpots, const std::vector<int>& members,
                          const ViewTransform& view, QPoint origin);

}  // namespace quorvel
