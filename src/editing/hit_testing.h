// The geometric questions the mouse tools ask about a point of the drawing area
// (picture coordinates): which HotSpot lies under it, whether it grabs a handle
// of a HotSpot, which polygon vertex lies next to it, and the removal of that
// vertex by the Remove Points tool.
//
// Pure geometry on the map model: no window system, no URL field, no repaint.
// All arithmetic runs in 32- or 64-bit integers (or doubles for the circle's
// real radius), so no coordinate difference, product or square ever wraps.
#pragma once

#include <optional>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

// Returned by the searches when nothing is found.
inline constexpr int kNotFound = -1;

// How far from a vertex, corner or circle's rim a press still grabs it, in
// picture pixels. The defaults are those of the picture at its actual size;
// zoomed, the drawing area's view gives tolerances that stay the same on the
// screen.
struct PickTolerance {
    int vertex = 2;      // along each axis
    int circleBand = 4;  // the rim's width, inwards from the radius
    bool operator==(const PickTolerance&) const = default;
};

// (px, py) is near (x, y) when it lies within `reach` pixels along each axis:
// by default the 5 x 5 pixel square centred on (x, y). Every vertex and corner
// test uses this.
bool IsNear(int px, int py, int x, int y, int reach = PickTolerance{}.vertex);
// The same rule along one axis only.
bool IsNearAlongAxis(int p, int v, int reach = PickTolerance{}.vertex);

// Inside tests, one per kind.
//
// Polygon: a point on any edge or on any vertex is inside; any other point is
// inside when a ray from it crosses the outline an odd number of times (the
// even-odd rule, which web servers and browsers apply to the written maps, so a
// self-crossing polygon has holes where its loops overlap an even number of
// times). Only complete x,y pairs are vertices; a polygon without vertices
// contains nothing, one vertex contains just that point, two vertices the
// segment between them.
bool PolygonContains(const HotSpot& polygon, int x, int y);
// Rectangle: both edges included, the two stored corners in either order.
bool RectangleContains(const HotSpot& rectangle, int x, int y);
// Circle: the hit area is one pixel wider than the drawn circle. With (cx, cy)
// the centre and R1 = RoundHalfEven(CircleRadius + 1.0), the point is inside
// when (x - cx)^2 + (y - cy)^2 <= R1^2: the pixel's centre lies in (or on) the
// ellipse inscribed in the box whose corner pixels are (cx - R1, cy - R1) and
// (cx + R1, cy + R1), which for that square box is the disc of radius R1.
bool CircleContains(const HotSpot& circle, int x, int y);
// By the HotSpot's kind; an unknown kind contains nothing.
bool HotSpotContains(const HotSpot& hotSpot, int x, int y);

// The first HotSpot, searching from index 0 (the front) upwards, that contains
// the point; kNotFound when none does.
int FindHotSpotAt(const MapModel& doc, int x, int y);

// A rectangle's DragCornerX or DragCornerY when the handle moves only the other
// axis (the middle of an edge).
inline constexpr int kHandleFixed = -1;

// The handle grabbed by a press: which values a drag moves.
struct DragHandle {
    int DragVertex = 0;   // polygons: even value index of the vertex (2k for vertex k)
    int DragCornerX = 0;  // rectangles: value index of the x being dragged, 0 or 2, or kHandleFixed
    int DragCornerY = 1;  // rectangles: value index of the y being dragged, 1 or 3, or kHandleFixed
};

// Where a selected HotSpot shows its handles, in picture coordinates: a
// polygon's vertices in order; a rectangle's corners and the middles of its
// edges, clockwise from the first corner; a circle's four points at the top,
// right, bottom and left of the drawn circle.
struct HandlePoint {
    int x = 0;
    int y = 0;
    bool operator==(const HandlePoint&) const = default;
};
std::vector<HandlePoint> HandlePoints(const HotSpot& hotSpot);
// The same into `points` (cleared first), which keeps its memory from one
// HotSpot to the next.
void HandlePointsInto(const HotSpot& hotSpot, std::vector<HandlePoint>& points);

// Whether (x, y) grabs a handle of the HotSpot; on true, sets the fields of
// `handle` that belong to its kind and leaves the others alone.
//   polygon: the first vertex near the point (DragVertex);
//   rectangle: a corner near the point; DragCornerX is 0 when x is near value 0
//     along x, else 2, and DragCornerY 1 when y is near value 1 along y, else 3,
//     so for a rectangle narrow enough that both are near, the first is taken;
//   circle: RoundHalfEven(radius - distance from the centre) < circleBand (4
//     by default), that is the outer band of the circle, out to the edge of
//     its hit area (the caller has already found the point inside the hit
//     area), or near one of its four handle points;
//   after the corners of a rectangle, the middle of an edge, which moves that
//   edge alone (the other axis kHandleFixed).
// `tolerance` says how near is near.
bool HitHandle(const HotSpot& hotSpot, int x, int y, DragHandle& handle, PickTolerance tolerance = {});
// Sets the fields of `handle` for the kth of HandlePoints(hotSpot): a
// polygon's vertex, the values a rectangle's corner or edge middle moves, or
// nothing for a circle (whose handles all drag its rim). False past the last.
bool HandleAt(const HotSpot& hotSpot, std::size_t k, DragHandle& handle);

// A vertex of a polygon of the table: the HotSpot's index and the even value
// index of the vertex.
struct VertexRef {
    int HotSpotIndex = kNotFound;
    int ValueIndex = 0;
    bool operator==(const VertexRef&) const = default;
};

// The first polygon vertex near the point, searching the polygons from index 0
// upwards and each one's vertices in order. Rectangles and circles are skipped.
std::optional<VertexRef> FindVertexNear(const MapModel& doc, int x, int y, PickTolerance tolerance = {});

// What a Remove Points press did.
enum class RemovePointsResult { Nothing, VertexRemoved, PolygonRemoved };

// The Remove Points action: the vertex found by FindVertexNear is removed from a
// polygon of four or more vertices (the selection is kept), and a polygon of
// three or fewer is removed whole (the selection is cleared). Either sets
// MapModified; the caller repaints. At most one vertex goes per press.
RemovePointsResult RemovePointsAt(MapModel& doc, int x, int y, PickTolerance tolerance = {});

}  // namespace quorvel
