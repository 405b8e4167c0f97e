// The drawing area of the main window (the paint box): the opened picture at
// its own size with every HotSpot outlined and the selected one highlighted.
//
// Three images stand behind it: the picture as loaded, the drawing buffer
// (GBuffer: the picture with all outlines, recomposed by RebuildBuffer) and the
// image the widget shows (the buffer plus the highlight, and the tools'
// exclusive-or feedback strokes on top). Handlers change the shown image and
// repaint the changed rectangle; the paint event only copies from it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "editing/feedback_surface.h"
#include "editing/map_model.h"
#include "editing/buffer_composer.h"
#include "editing/outline_stamp.h"

namespace quorvel {

class MapCanvas : public QWidget, public FeedbackSurface {
    Q_OBJECT
public:
    // The size the drawing area has until a picture sizes it.
    static constexpr QSize kInitialSize{400, 150};

    // The canvas paints `doc`, which must outlive it.
    explicit MapCanvas(const MapDocument& doc, QWidget* parent = nullptr);

    // A newly opened picture: kept as loaded, copied into the buffer, and the
    // canvas takes its size. A null picture leaves the canvas empty.
    void SetPicture(const QImage& picture);

    // Recomposes the buffer from the picture and the map, then the shown image
    // from the buffer and the highlight, and repaints at once. This also wipes
    // every feedback stroke.
    void RebuildBuffer();

    const QImage& Picture() const { return image_; }
    const QImage& GBuffer() const { return gbuffer_; }
    const QImage& ShownImage() const { return shown_; }
    // The brush colour of the highlight: the button-face colour.
    QColor HighlightBrushColour() const;

    // FeedbackSurface: yellow exclusive-or strokes on the shown image.
    void XorLine(CanvasPoint from, CanvasPoint to) override;
    void XorRectangle(CanvasPoint corner1, CanvasPoint corner2) override;
    void XorEllipse(CanvasPoint centre, int radius) override;
    void XorPolyline(const std::vector<CanvasPoint>& points, bool closed) override;
    void XorHotSpotOutline(const HotSpot& hotSpot, int dx, int dy) override;

signals:
    // Mouse events in picture coordinates (which are the canvas's own). While a
    // button is held the canvas holds the mouse, so points may lie outside it.
    // The second press of a double click arrives as a press.
    void mousePressed(Qt::MouseButton button, QPoint point);
    void mouseMoved(QPoint point);
    void mouseReleased(Qt::MouseButton button, QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The shown image from the buffer, with the selected HotSpot highlighted.
    void PaintBoxPaint();
    void DrawHighlight();
    // Strokes `shape`, which lies within `bounds`, on the shown image with the
    // feedback pen and repaints `bounds`.
    void StrokeXor(const QRect& bounds, const StampedShape& shape);

    const MapDocument& doc_;
    QImage image_;    // the picture as loaded
    QImage gbuffer_;  // the picture with every outline
    QImage shown_;    // what the widget shows; null while there is no picture
    BufferComposer composer_;  // keeps gbuffer_ up to date
    OutlineStamp feedbackStamp_;
};

}  // namespace quorvel
