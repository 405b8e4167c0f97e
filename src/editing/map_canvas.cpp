#include "editing/map_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"

namespace quorvel {
namespace {

QPoint ToQPoint(CanvasPoint p) { return QPoint(p.x, p.y); }

std::vector<QPoint> ToQPoints(const std::vector<CanvasPoint>& points, QPoint offset = QPoint()) {
    std::vector<QPoint> result;
    result.reserve(points.size());
    for (const CanvasPoint& p : points) result.push_back(ToQPoint(p) + offset);
    return result;
}

}  // namespace

MapCanvas::MapCanvas(const MapDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);  // the rubber band of a polygon follows the bare mouse
    // A click on the drawing area takes the keyboard from the URL fields, so
    // that Ctrl+X, C, V and Del then act on HotSpots rather than on text.
    setFocusPolicy(Qt::ClickFocus);
    resize(kInitialSize);
}

void MapCanvas::SetPicture(const QImage& picture) {
    image_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    gbuffer_ = image_;
    composer_.Forget();  // the buffer holds the bare picture now
    shown_ = QImage();
    // The paint box takes the picture's height, then its width.
    resize(image_.size());
}

QColor MapCanvas::HighlightBrushColour() const { return palette().color(QPalette::Button); }

void MapCanvas::RebuildBuffer() {
    composer_.Compose(image_, gbuffer_, doc_.HotSpots);  // no picture: no buffer
    PaintBoxPaint();
    repaint();
}

void MapCanvas::PaintBoxPaint() {
    if (!doc_.ImageLoaded || gbuffer_.isNull()) {
        shown_ = QImage();
        return;
    }
    CopyPixelsInto(gbuffer_, shown_);
    if (doc_.HasSelection()) DrawHighlight();
}

void MapCanvas::DrawHighlight() {
    const HotSpot& selected = doc_.HotSpots.at(doc_.SelectedHotSpot);
    QPainter painter(&shown_);
    UseXorPen(painter);
    // Fill and outline both flip the outline's pixels, so the outline vanishes
    // and the area stays tinted by the brush colour under the buffer's outline.
    painter.setBrush(QBrush(HighlightBrushColour(), Qt::SolidPattern));
    DrawHotSpotShape(painter, selected, ShapeFill::Filled);
    painter.setBrush(Qt::NoBrush);
    DrawHotSpotShape(painter, selected, ShapeFill::Outline);
}

void MapCanvas::StrokeXor(const QRect& bounds, const StampedShape& shape) {
    if (shown_.isNull()) return;  // no picture: nothing to draw on
    // The shown image is always Format_RGB32: it is copied from the buffer,
    // which is the picture as SetPicture converted it.
    static const QPen pen = XorPen();
    feedbackStamp_.DrawStroke(Rgb32Pixels::Of(shown_), bounds, pen, StampMerge::ExclusiveOr, shape);
    update(bounds.intersected(rect()));
}

void MapCanvas::XorLine(CanvasPoint from, CanvasPoint to) {
    const std::vector<CanvasPoint> line{from, to};
    StrokeXor(PointsBounds(ToQPoints(line), kCanvasPenWidth),
              [&](QPainter& p, QPoint offset) { DrawPolyline(p, ToQPoints(line, offset), false); });
}

void MapCanvas::XorRectangle(CanvasPoint corner1, CanvasPoint corner2) {
    const QPoint a = ToQPoint(corner1);
    const QPoint b = ToQPoint(corner2);
    StrokeXor(PointsBounds({a, b}, kCanvasPenWidth),
              [&](QPainter& p, QPoint offset) { DrawCornerRectangle(p, a + offset, b + offset); });
}

void MapCanvas::XorEllipse(CanvasPoint centre, int radius) {
    const QPoint c = ToQPoint(centre);
    StrokeXor(CircleBounds(c, radius, kCanvasPenWidth),
              [&](QPainter& p, QPoint offset) { DrawCircle(p, c + offset, radius); });
}

void MapCanvas::XorPolyline(const std::vector<CanvasPoint>& points, bool closed) {
    StrokeXor(PointsBounds(ToQPoints(points), kCanvasPenWidth),
              [&](QPainter& p, QPoint offset) { DrawPolyline(p, ToQPoints(points, offset), closed); });
}

void MapCanvas::XorHotSpotOutline(const HotSpot& hotSpot, int dx, int dy) {
    const QPoint shift(dx, dy);
    StrokeXor(HotSpotShapeBounds(hotSpot, shift, kCanvasPenWidth), [&](QPainter& p, QPoint offset) {
        DrawHotSpotShape(p, hotSpot, ShapeFill::Outline, shift + offset);
    });
}

void MapCanvas::paintEvent(QPaintEvent* event) {
    if (shown_.isNull()) return;  // no picture: the drawing area stays blank
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), shown_, area);
}

void MapCanvas::mousePressEvent(QMouseEvent* event) { emit mousePressed(event->button(), event->position().toPoint()); }

void MapCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint());
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event->position().toPoint()); }

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->position().toPoint());
}

}  // namespace quorvel
