// The drawing area of the main window (the paint box): the opened picture with
// every HotSpot outlined, the current one highlighted and every selected one
// with its handles, at the zoom the View menu chose.
//
// Three images stand behind it at actual size: the picture as loaded, the
// drawing buffer (GBuffer: the picture with all outlines, recomposed by
// RebuildBuffer) and the image the widget shows (the buffer plus the
// highlight, and the tools' exclusive-or feedback strokes on top). Zoomed in or
// out, the shown image holds only the part of the zoomed picture that the
// scroll box shows, made afresh from the picture and the map when the view
// scrolls or the zoom changes (see zoomed_view.h). Handlers change the shown
// image and repaint the changed rectangle; the paint event only copies from it.
//
// The tools work in picture pixels at every zoom: the mouse signals carry the
// picture pixel under the cursor, and the feedback strokes are given in
// picture coordinates.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "editing/buffer_composer.h"
#include "editing/canvas_overlay.h"
#include "editing/canvas_pens.h"
#include "editing/feedback_surface.h"
#include "editing/grid_settings.h"
#include "editing/map_model.h"
#include "editing/outline_stamp.h"
#include "editing/view_transform.h"
#include "editing/zoomed_view.h"

namespace quorvel {

// A feedback stroke as the tools gave it, in picture coordinates: the strokes
// on the shown image are remembered so that they can be drawn again on a view
// made afresh, and a stroke drawn a second time is forgotten again.
struct FeedbackStroke {
    // Set: the ghosts of several HotSpots, drawn and forgotten together.
    enum class Shape { Polyline, Rectangle, Circle, Set };
    Shape shape = Shape::Polyline;
    std::vector<CanvasPoint> points;  // the polyline; two corners; the centre
    bool closed = false;              // polylines
    int radius = 0;                   // circles
    std::vector<FeedbackStroke> parts;  // a set's strokes, in the order drawn
    bool operator==(const FeedbackStroke&) const = default;
};

class MapCanvas : public QWidget, public FeedbackSurface {
    Q_OBJECT
public:
    // The size the drawing area has until a picture sizes it.
    static constexpr QSize kInitialSize{400, 150};

    // The canvas paints `doc`, which must outlive it.
    explicit MapCanvas(const MapModel& doc, QWidget* parent = nullptr);

    // A newly opened picture: kept as loaded, copied into the buffer, and the
    // canvas takes its size at the zoom. A null picture leaves the canvas empty.
    void SetPicture(const QImage& picture);

    // Recomposes the buffer from the picture and the map, then the shown image
    // from the buffer and the highlight, and repaints at once. This also wipes
    // every feedback stroke.
    void RebuildBuffer();

    // The zoom: a step of kZoomSteps. A new zoom resizes the canvas and remakes
    // the shown image, with the feedback strokes of a gesture in progress.
    const ViewTransform& View() const { return view_; }
    void SetZoomStep(int step);
    // The zoom as screen pixels per picture pixel (1 at actual size), for
    // keeping it in the profile; setting it takes the nearest step.
    double ZoomFactor() const { return view_.Scale(); }
    void SetZoomFactor(double factor) { SetZoomStep(NearestZoomStep(factor)); }

    // The picture pixel under a point of the canvas, and the canvas pixel that
    // shows a picture pixel (its centre).
    QPoint ToPicture(QPoint canvasPoint) const;
    QPoint ToCanvas(QPoint picturePixel) const;
    // The canvas's size for a picture of `pictureSize` at the zoom.
    QSize ZoomedSize(QSize pictureSize) const;

    // The grid over the picture (see grid_overlay.h), under the outlines; a
    // change remakes the shown image.
    void SetGrid(const GridSettings& grid);
    const GridSettings& Grid() const { return grid_; }

    const QImage& Picture() const { return image_; }
    const QImage& GBuffer() const { return gbuffer_; }
    const QImage& ShownImage() const { return shown_; }
    // The part of the canvas the shown image covers: all of it at actual size,
    // the visible part when zoomed.
    QRect ShownArea() const { return QRect(shownOrigin_, shown_.size()); }
    // Shows `overlay` over the picture (nullptr: none) and remakes the shown
    // image with it; called again with the same overlay, draws it anew. The
    // overlay must outlive its showing.
    void ShowOverlay(const CanvasOverlay* overlay);
    const CanvasOverlay* Overlay() const { return overlay_; }

    // The colour of every HotSpot's outline, merged with the inverted picture
    // (blue until set): a new one recomposes the drawing area.
    void SetOutlineColour(const QColor& colour);
    QColor OutlineColour() const { return outlineColour_; }
    // The brush colour of the highlight: the button-face colour.
    QColor HighlightBrushColour() const;

    // FeedbackSurface: yellow exclusive-or strokes on the shown image.
    void XorLine(CanvasPoint from, CanvasPoint to) override;
    void XorRectangle(CanvasPoint corner1, CanvasPoint corner2) override;
    void XorEllipse(CanvasPoint centre, int radius) override;
    void XorPolyline(const std::vector<CanvasPoint>& points, bool closed) override;
    void XorHotSpotOutline(const HotSpot& hotSpot, int dx, int dy) override;
    void XorHotSpotOutlines(const std::vector<HotSpot>& hotSpots, int dx, int dy) override;
    std::uint64_t Wipes() const override { return wipes_; }

    // The modifier keys held at the latest mouse event, for the handlers of
    // the signals below.
    Qt::KeyboardModifiers MouseModifiers() const { return mouseModifiers_; }

signals:
    // Mouse events at the picture pixel under the cursor. While a button is
    // held the canvas holds the mouse, so points may lie outside the picture.
    // The second press of a double click arrives as a press.
    void mousePressed(Qt::MouseButton button, QPoint point);
    void mouseMoved(QPoint point);
    void mouseReleased(Qt::MouseButton button, QPoint point);
    // The mouse has left the canvas.
    void mouseLeft();
    // The zoom has changed (to ZoomFactor()).
    void zoomChanged(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Zoomed, the shown image follows the visible part: when the scroll box
    // moves the canvas, or its viewport (the parent) changes size.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shown image from the buffer, with the selected HotSpot highlighted.
    void PaintBoxPaint();
    void DrawHighlight();
    // The handles of every selected HotSpot, over the highlight.
    void DrawHandles();
    // Zoomed: the shown image for the visible part, with the highlight.
    void ComposeZoomedView();
    // Remakes the shown image as it stands (the map unchanged, the view moved
    // or zoomed) with the feedback strokes drawn on it, and repaints.
    void RemakeShown();
    void FollowVisibleArea();
    QRect VisibleArea() const;
    void WatchParent();
    // At actual size the buffer is composed on the picture with the grid drawn
    // in, made again only when the picture or the grid changes.
    void MakeGriddedPicture();
    const QImage& BufferBase() const { return gridded_.isNull() ? image_ : gridded_; }

    // Draws the stroke on the shown image and remembers or forgets it.
    void ToggleStroke(FeedbackStroke stroke);
    void DrawStroke(const FeedbackStroke& stroke);
    // A stroke that is no set, on the shown image.
    struct ShownStroke;
    ShownStroke ToShown(const FeedbackStroke& stroke) const;
    // Strokes the shapes, each within its area of the shown image, one after
    // the other with the feedback pen, and repaints the union of the areas.
    void StrokeXor(const std::vector<StampedStroke>& strokes);
    // A picture point and a picture length on the shown image.
    QPoint OnShown(CanvasPoint p) const;
    int RadiusOnShown(int radius) const;

    const MapModel& doc_;
    QImage image_;    // the picture as loaded
    QImage gbuffer_;  // the picture with every outline, at actual size
    QImage shown_;    // what the widget shows; null while there is no picture
    QImage gridded_;  // the picture with the grid at actual size; null without a grid
    GridSettings grid_;
    QPoint shownOrigin_;  // the canvas point of the shown image's top left
    BufferComposer composer_;  // keeps gbuffer_ up to date
    ZoomedViewComposer zoomedComposer_;
    OutlineStamp feedbackStamp_;
    ViewTransform view_;
    std::vector<FeedbackStroke> strokes_;  // the strokes on the shown image
    QWidget* watchedParent_ = nullptr;
    bool changingZoom_ = false;
    // The HotSpots whose outlines the buffer holds: none while an overlay
    // hides the map.
    const std::vector<HotSpot>& OutlinedHotSpots() const;
    bool MapHidden() const { return overlay_ != nullptr && overlay_->HidesMap(); }
    void DrawOverlay();
    const CanvasOverlay* overlay_ = nullptr;
    Qt::KeyboardModifiers mouseModifiers_;
    QColor outlineColour_ = DefaultOutlineColour();
    std::uint64_t wipes_ = 0;  // RebuildBuffer and SetPicture, which drop the strokes  // the shown image is remade once, at the end
};

}  // namespace quorvel
