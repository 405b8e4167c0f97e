// The points at which the editor and the consumers of its files may rightly
// differ, and which the agreement tests leave out (and count):
//
// - a point through which a polygon's outline passes twice (where it crosses
//   itself, at a vertex stored twice, at a vertex lying on another edge): the
//   server counts every outline point inside, while the browser counts such a
//   point by the other edges only;
// - a point close to a circle's edge: the editor's circle takes clicks one
//   pixel beyond the drawn circle on purpose;
// - for the browser only, a point of a rectangle of zero width or height other
//   than its two end corners (the whole of a one-point rectangle): the outline
//   passes twice through those points, and the browser, as with a polygon,
//   does not count them, while the server and the editor take the whole line.
//   No inside test can agree with both there.
#pragma once

#include "editing/map_model.h"

namespace quorvel::peers {

// How far from a circle's edge, in pixels, a point is left out.
inline constexpr double kCircleEdgeMargin = 1.5;

// Who reads the written map. They read a circle differently: the server map
// keeps the stored point on the circle, the client map a rounded radius.
enum class Consumer { ServerMap, ClientMap };

// How many times the closed outline of a polygon passes through the point: a
// pass through the inside of an edge counts once, and so does each stored
// vertex at the point (its two edges make one pass).
int OutlinePasses(const HotSpot& polygon, int x, int y);

// The point lies on a rectangle of zero width or height and is not one of its
// two end corners; or the rectangle is a single point and the point is that one.
bool InsideThinRectangleLine(const HotSpot& rectangle, int x, int y);

// The point lies on the outline of a rectangle or polygon (the editor's inside
// test includes these points; the table reports how many were compared).
bool OnOutline(const HotSpot& hotSpot, int x, int y);

// The radius of the circle as the consumer reads it from the file.
double ConsumerCircleRadius(const HotSpot& circle, Consumer consumer);

// Whether the point is one of the known exceptions for this HotSpot.
bool IsKnownException(const HotSpot& hotSpot, Consumer consumer, int x, int y);

}  // namespace quorvel::peers
