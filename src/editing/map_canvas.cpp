#include "editing/map_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"

namespace quorvel {
namespace {

QPoint ToQPoint(CanvasPoint p) { return QPoint(p.x, p.y); }

std::vector<QPoint> ToQPoints(const std::vector<CanvasPoint>& points) {
    std::vector<QPoint> result;
    result.reserve(points.size());
    for (const CanvasPoint& p : points) result.push_back(ToQPoint(p));
    return result;
}

// Makes `target` a copy of `source`'s pixels. A buffer of the same size that
// nothing else shares is overwritten where it is: a fresh one of a large
// picture costs a page fault per 4 KB, several times the copy itself, and for
// a moment it would be one picture more in memory.
void CopyPixelsInto(const QImage& source, QImage& target) {
    const bool reusable = !target.isNull() && target.isDetached() && target.size() == source.size() &&
                          target.format() == source.format() && target.bytesPerLine() == source.bytesPerLine();
    if (!reusable) {
        target = QImage();  // the old buffer goes before the new one is made
        target = source.copy();
        return;
    }
    std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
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
    shown_ = QImage();
    // The paint box takes the picture's height, then its width.
    resize(image_.size());
}

QColor MapCanvas::HighlightBrushColour() const { return palette().color(QPalette::Button); }

void MapCanvas::RebuildBuffer() {
    CopyPixelsInto(image_, gbuffer_);  // no picture: no buffer
    if (!gbuffer_.isNull()) {
        for (const HotSpot& hotSpot : doc_.HotSpots) outlines_.DrawOutline(gbuffer_, hotSpot);
    }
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

void MapCanvas::StrokeXor(const QRect& bounds, const std::function<void(QPainter&)>& draw) {
    if (shown_.isNull()) return;  // no picture: nothing to draw on
    {
        QPainter painter(&shown_);
        UseXorPen(painter);
        draw(painter);
    }
    update(bounds.intersected(rect()));
}

void MapCanvas::XorLine(CanvasPoint from, CanvasPoint to) {
    const std::vector<QPoint> points{ToQPoint(from), ToQPoint(to)};
    StrokeXor(PointsBounds(points, kCanvasPenWidth), [&](QPainter& p) { DrawPolyline(p, points, false); });
}

void MapCanvas::XorRectangle(CanvasPoint corner1, CanvasPoint corner2) {
    const QPoint a = ToQPoint(corner1);
    const QPoint b = ToQPoint(corner2);
    StrokeXor(PointsBounds({a, b}, kCanvasPenWidth), [&](QPainter& p) { DrawCornerRectangle(p, a, b); });
}

void MapCanvas::XorEllipse(CanvasPoint centre, int radius) {
    const QPoint c = ToQPoint(centre);
    StrokeXor(CircleBounds(c, radius, kCanvasPenWidth), [&](QPainter& p) { DrawCircle(p, c, radius); });
}

void MapCanvas::XorPolyline(const std::vector<CanvasPoint>& points, bool closed) {
    const std::vector<QPoint> qpoints = ToQPoints(points);
    StrokeXor(PointsBounds(qpoints, kCanvasPenWidth), [&](QPainter& p) { DrawPolyline(p, qpoints, closed); });
}

void MapCanvas::XorHotSpotOutline(const HotSpot& hotSpot, int dx, int dy) {
    const QPoint offset(dx, dy);
    StrokeXor(HotSpotShapeBounds(hotSpot, offset, kCanvasPenWidth),
              [&](QPainter& p) { DrawHotSpotShape(p, hotSpot, ShapeFill::Outline, offset); });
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
