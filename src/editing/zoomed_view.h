// The drawing area zoomed in or out: the part of the zoomed picture that the
// view shows, made at screen resolution. The picture is scaled to the nearest
// pixel (every picture pixel keeps its colour, zoomed in a sharp block) and the
// outlines are drawn over it with the same 2-pixel pens as at actual size, at
// the screen pixels of their points, so that they stay thin and crisp at every
// zoom. Only the view is made, never the whole zoomed picture, which at 1600%
// would be 256 times the picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <vector>

#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"
#include "editing/map_model.h"
#include "editing/outline_stamp.h"
#include "editing/view_transform.h"

class QPainter;

namespace quorvel {

// The point of a view whose top left corner is `origin` of the zoomed picture
// at which picture point (x, y) is drawn: its screen pixel, less `origin`.
QPoint PointInView(const ViewTransform& view, QPoint origin, int x, int y);

// A HotSpot's shape in the coordinates of a view. A circle stays round: its
// centre is mapped and its radius scaled.
struct ViewShape {
    HotSpotKind kind = HotSpotKind::Polygon;
    // Polygon: the vertices; rectangle: two opposite corners; circle: the centre.
    std::vector<QPoint> points;
    int radius = 0;  // circles
};

ViewShape ShapeInView(const HotSpot& hotSpot, const ViewTransform& view, QPoint origin);
// Draws the shape as DrawHotSpotShape draws a HotSpot, every point shifted by
// `offset`; a single painter call.
void DrawViewShape(QPainter& painter, const ViewShape& shape, ShapeFill fill, QPoint offset = QPoint());
// A rectangle that holds all the shape's strokes with a pen of `penWidth`.
QRect ViewShapeBounds(const ViewShape& shape, int penWidth);

// Makes `view` the part `area` of the zoomed picture, at area's size in
// Format_RGB32; `picture` must be Format_RGB32 and not null. The same image is
// reused when it has that size already.
void ScalePictureInto(const QImage& picture, const ViewTransform& transform, const QRect& area, QImage& view);

class ZoomedViewComposer {
public:
    // Makes `view` the part `area` of the zoomed picture with the outline of
    // every HotSpot that reaches into it, drawn by the buffer pen: at 100%, the
    // same pixels as that part of the drawing buffer. `picture` must be
    // Format_RGB32 and not null.
    void Compose(const QImage& picture, const std::vector<HotSpot>& hotSpots, const ViewTransform& transform,
                 const QRect& area, QImage& view);
    // Drawn on the scaled picture before the outlines (the grid), given the
    // view and the screen pixel of its top left.
    using Underlay = std::function<void(QImage& view, QPoint origin)>;
    void SetUnderlay(Underlay underlay) { underlay_ = std::move(underlay); }
    // The colour of the outlines (DefaultOutlineColour until set).
    void SetOutlineColour(const QColor& colour) { outlineColour_ = colour.toRgb(); }

private:
    QColor outlineColour_ = DefaultOutlineColour();
    std::vector<OutlineStamp> stamps_;  // one per band of rows
    Underlay underlay_;
};

}  // namespace quorvel
