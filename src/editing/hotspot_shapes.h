// How a HotSpot looks on the drawing area: one set of drawing routines shared
// by the drawing buffer, the highlight of the selected HotSpot and the tools'
// live feedback, so that the three always cover the same pixels.
//
// The routines draw with whatever pen, brush and composition mode the caller
// has set on the painter; each shape is a single painter call, so under an
// exclusive-or mode every pixel of one shape is flipped exactly once.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "editing/map_model.h"

class QPainter;

namespace quorvel {

enum class ShapeFill { Outline, Filled };

// A filled polygon is drawn through at least this many points: the vertices,
// then copies of the last vertex (which leaves the shape as it is).
inline constexpr int kFilledPolygonPoints = 50;

// The vertices of a polygon (complete x,y pairs only), shifted by `offset`.
std::vector<QPoint> PolygonVertexPoints(const HotSpot& polygon, QPoint offset = QPoint());

// The basic strokes.
// Lines through the points in order; `closed` adds the edge back to the first
// (and fills the outline when the painter's brush is solid). Points that all
// coincide draw a dot.
void DrawPolyline(QPainter& painter, const std::vector<QPoint>& points, bool closed);
// The rectangle between two opposite corners given in either order, both
// corners included. Filled or not as the painter's brush says.
void DrawCornerRectangle(QPainter& painter, QPoint corner1, QPoint corner2);
// The circle in the box (cx - r, cy - r) to (cx + r, cy + r), filled or not as
// the painter's brush says.
void DrawCircle(QPainter& painter, QPoint centre, int radius);
// A polygon through the points filled by the painter's brush (the even-odd
// rule), through at least kFilledPolygonPoints points; points that all
// coincide draw a dot, none draw nothing.
void DrawFilledPolygon(QPainter& painter, std::vector<QPoint> points);

// A HotSpot's shape shifted by `offset`: a closed polygon outline, the
// rectangle between its stored corners, or the circle of radius
// RoundHalfEven(CircleRadius) about its centre. `Filled` draws a polygon as a
// filled polygon through kFilledPolygonPoints points; rectangles and circles
// take their fill from the painter's brush. A polygon without vertices and an
// unknown kind draw nothing.
void DrawHotSpotShape(QPainter& painter, const HotSpot& hotSpot, ShapeFill fill, QPoint offset = QPoint());

// The radius a circle HotSpot is drawn with.
int DrawnCircleRadius(const HotSpot& circle);

// Rectangles that hold everything the strokes above can touch with a pen of
// `penWidth`; used to repaint only what changed.
QRect PointsBounds(const std::vector<QPoint>& points, int penWidth);
QRect CircleBounds(QPoint centre, int radius, int penWidth);
QRect HotSpotShapeBounds(const HotSpot& hotSpot, QPoint offset, int penWidth);

}  // namespace quorvel
