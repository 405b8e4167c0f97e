#include "editing/map_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "editing/canvas_pens.h"
#include "editing/feedback_pen.h"
#include "editing/grid_overlay.h"
#include "editing/hotspot_shapes.h"
#include "editing/selection_handles.h"


namespace quorvel {
namespace {

std::vector<QPoint> Shifted(const std::vector<QPoint>& points, QPoint offset) {
    std::vector<QPoint> result = points;
    for (QPoint& p : result) p += offset;
    return result;
}

// The clamp works on the 64-bit length, before the cast, so a large picture at a high zoom cannot
// overflow the int.
int ClampedToWidgetSize(std::int64_t length) {
    return static_cast<int>(std::clamp<std::int64_t>(length, 0, QWIDGETSIZE_MAX));
}

}  // namespace

MapCanvas::MapCanvas(const MapModel& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);  // the rubber band of a polygon follows the bare mouse
    // A click on the drawing area takes the keyboard from the URL fields, so
    // that Ctrl+X, C, V and Del then act on HotSpots rather than on text.
    setFocusPolicy(Qt::ClickFocus);
    resize(kInitialSize);
    WatchParent();
    zoomedComposer_.SetUnderlay([this](QImage& view, QPoint origin) { DrawGrid(view, view_, origin, grid_); });
}

void MapCanvas::SetGrid(const GridSettings& grid) {
    const GridSettings before = grid_;
    grid_ = grid;
    if (grid.shown == before.shown && grid.size == before.size && grid.style == before.style) return;
    MakeGriddedPicture();
    RemakeShown();
}

void MapCanvas::MakeGriddedPicture() {
    gridded_ = QImage();
    if (!grid_.shown || image_.isNull()) return;
    gridded_ = image_.copy();
    DrawGrid(gridded_, ViewTransform(), QPoint(), grid_);
}

void MapCanvas::SetPicture(const QImage& picture) {
    image_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    gbuffer_ = image_;
    MakeGriddedPicture();
    composer_.Forget();  // the buffer holds the bare picture now
    shown_ = QImage();
    shownOrigin_ = QPoint();
    strokes_.clear();
    ++wipes_;
    // The paint box takes the picture's size at the zoom; the buffer is made
    // by the RebuildBuffer that follows.
    changingZoom_ = true;
    resize(ZoomedSize(image_.size()));
    changingZoom_ = false;
}

// The selected HotSpot is tinted by flipping bits with this colour. A dark
// theme's button colour has few bits set and would flip next to none, leaving
// the selection invisible, so a dark colour is taken inverted.
QColor MapCanvas::HighlightBrushColour() const {
    const QColor button = palette().color(QPalette::Button).toRgb();
    if (button.lightnessF() >= 0.5) return button;
    return QColor(255 - button.red(), 255 - button.green(), 255 - button.blue());
}

QSize MapCanvas::ZoomedSize(QSize pictureSize) const {
    return QSize(ClampedToWidgetSize(view_.ScreenLength(pictureSize.width())),
                 ClampedToWidgetSize(view_.ScreenLength(pictureSize.height())));
}

QPoint MapCanvas::ToPicture(QPoint canvasPoint) const {
    return QPoint(static_cast<int>(view_.ToPicture(canvasPoint.x())), static_cast<int>(view_.ToPicture(canvasPoint.y())));
}

// The empty origin makes the result a point of the canvas; OnShown passes shownOrigin_ instead to
// get a point of the shown image.
QPoint MapCanvas::ToCanvas(QPoint picturePixel) const { return PointInView(view_, QPoint(), picturePixel.x(), picturePixel.y()); }

void MapCanvas::SetOutlineColour(const QColor& colour) {
    if (colour.toRgb() == outlineColour_) return;
    outlineColour_ = colour.toRgb();
    composer_.SetOutlineColour(outlineColour_);
    zoomedComposer_.SetOutlineColour(outlineColour_);
    if (!image_.isNull()) RebuildBuffer();
}

void MapCanvas::SetZoomStep(int step) {
    const ViewTransform zoom(step);
    if (zoom.Step() == view_.Step()) return;
    view_ = zoom;
    if (!image_.isNull()) {
        // The resize, and any move the scroll box answers it with, would otherwise remake the
        // shown image through FollowVisibleArea, only for it to be made again below.
        changingZoom_ = true;
        resize(ZoomedSize(image_.size()));
        changingZoom_ = false;
    }
    // Has to follow the resize, since VisibleArea is cut from the canvas's new rectangle.
    RemakeShown();
    emit zoomChanged(ZoomFactor());
}

void MapCanvas::RebuildBuffer() {
    strokes_.clear();  // the shown image is made afresh, without them
    ++wipes_;
    if (view_.IsActualSize()) {
        composer_.Compose(BufferBase(), gbuffer_, OutlinedHotSpots());  // no picture: no buffer
        PaintBoxPaint();
    } else {
        ComposeZoomedView();
    }
    repaint();
}

void MapCanvas::RemakeShown() {
    if (view_.IsActualSize()) {
        composer_.Compose(BufferBase(), gbuffer_, OutlinedHotSpots());
        PaintBoxPaint();
    } else {
        ComposeZoomedView();
    }
    if (!MapHidden()) {
        for (const FeedbackStroke& stroke : strokes_) DrawStroke(stroke);
    }
    update();
}

void MapCanvas::ShowOverlay(const CanvasOverlay* overlay) {
    overlay_ = overlay;
    RemakeShown();
}

const std::vector<HotSpot>& MapCanvas::OutlinedHotSpots() const {
    static const std::vector<HotSpot> none;
    return MapHidden() ? none : doc_.HotSpots;
}

void MapCanvas::DrawOverlay() {
    if (overlay_ == nullptr || shown_.isNull()) return;
    QPainter painter(&shown_);
    overlay_->Draw(painter, view_, shownOrigin_);
}

void MapCanvas::PaintBoxPaint() {
    shownOrigin_ = QPoint();
    if (!doc_.ImageLoaded || gbuffer_.isNull()) {
        shown_ = QImage();
        return;
    }
    CopyPixelsInto(gbuffer_, shown_);
    if (doc_.HasSelection() && !MapHidden()) DrawHighlight();
    if (!MapHidden()) DrawHandles();
    DrawOverlay();
}

void MapCanvas::ComposeZoomedView() {
    const QRect visible = VisibleArea();
    shownOrigin_ = visible.topLeft();
    if (!doc_.ImageLoaded || image_.isNull() || visible.isEmpty()) {
        shown_ = QImage();
        return;
    }
    zoomedComposer_.Compose(image_, OutlinedHotSpots(), view_, visible, shown_);
    if (doc_.HasSelection() && !MapHidden()) DrawHighlight();
    if (!MapHidden()) DrawHandles();
    DrawOverlay();
}

// Needs a selection and a shown image that is not null; both callers check this first.
void MapCanvas::DrawHighlight() {
    const HotSpot& selected = doc_.HotSpots.at(doc_.SelectedHotSpot);
    QPainter painter(&shown_);
    UseXorPen(painter);
    // Fill and outline both flip the outline's pixels, so the outline vanishes
    // and the area stays tinted by the brush colour under the buffer's outline.
    const QBrush tint(HighlightBrushColour(), Qt::SolidPattern);
    if (view_.IsActualSize()) {
        painter.setBrush(tint);
        DrawHotSpotShape(painter, selected, ShapeFill::Filled);
        // Without this the outline call would fill the closed shape again and flip the tint away.
        painter.setBrush(Qt::NoBrush);
        DrawHotSpotShape(painter, selected, ShapeFill::Outline);
        return;
    }
    // Both calls below use this one converted shape, so fill and outline meet on the same pixels
    // at every zoom.
    const ViewShape shape = ShapeInView(selected, view_, shownOrigin_);
    painter.setBrush(tint);
    DrawViewShape(painter, shape, ShapeFill::Filled);
    painter.setBrush(Qt::NoBrush);
    DrawViewShape(painter, shape, ShapeFill::Outline);
}

void MapCanvas::DrawHandles() {
    if (!doc_.HasSelection()) return;
    DrawSelectionHandles(shown_, doc_.HotSpots, doc_.SelectedHotSpot.Members(), view_, shownOrigin_);
}

// A large canvas at (-120, -80) in a viewport of 300 by 200 gives the rectangle at (120, 80) of
// that size. Without a parent the whole canvas counts as visible.
QRect MapCanvas::VisibleArea() const {
    QRect area = rect();
    if (const QWidget* port = parentWidget()) area &= QRect(-pos(), port->size());
    return area;
}

void MapCanvas::FollowVisibleArea() {
    if (view_.IsActualSize() || changingZoom_) return;
    // A move or resize that leaves the visible part as it was costs no new composition.
    if (VisibleArea() != ShownArea()) RemakeShown();
}

void MapCanvas::WatchParent() {
    if (watchedParent_ == parentWidget()) return;
    // The old parent is let go first, so that its resizes no longer reach eventFilter.
    if (watchedParent_) watchedParent_->removeEventFilter(this);
    watchedParent_ = parentWidget();
    if (watchedParent_) watchedParent_->installEventFilter(this);
}

bool MapCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) WatchParent();
    return QWidget::event(event);
}

bool MapCanvas::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: it goes on to the parent, whose size is already the new one.
    if (watched == watchedParent_ && event->type() == QEvent::Resize) FollowVisibleArea();
    return QWidget::eventFilter(watched, event);
}

void MapCanvas::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowVisibleArea();
}

void MapCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FollowVisibleArea();
}

// ---- The feedback strokes ----

QPoint MapCanvas::OnShown(CanvasPoint p) const { return PointInView(view_, shownOrigin_, p.x, p.y); }

int MapCanvas::RadiusOnShown(int radius) const {
    return view_.IsActualSize() ? radius : static_cast<int>(view_.ScaleLength(radius));
}

void MapCanvas::ToggleStroke(FeedbackStroke stroke) {
    // Remembered even while nothing is shown, so that a view made later
    // carries the strokes the tools believe drawn.
    const auto drawn = std::find(strokes_.begin(), strokes_.end(), stroke);
    // Drawing a stroke again undoes it on the image, and the list mirrors that. The match is
    // exact: a line given with its ends swapped flips the same pixels back but is listed as a
    // second stroke, so tools must erase with the arguments they drew with.
    if (drawn != strokes_.end())
        strokes_.erase(drawn);
    else
        strokes_.push_back(stroke);
    DrawStroke(stroke);
}

// The points of a stroke on the shown image, and how the feedback pen draws it.
struct MapCanvas::ShownStroke {
    FeedbackStroke::Shape shape = FeedbackStroke::Shape::Polyline;
    std::vector<QPoint> points;
    bool closed = false;
    int radius = 0;

    QRect Bounds() const {
        return shape == FeedbackStroke::Shape::Circle ? CircleBounds(points[0], radius, kCanvasPenWidth)
                                                      : PointsBounds(points, kCanvasPenWidth);
    }
    void Draw(QPainter& painter, QPoint offset) const {
        switch (shape) {
        case FeedbackStroke::Shape::Rectangle:
            DrawCornerRectangle(painter, points[0] + offset, points[1] + offset);
            return;
        case FeedbackStroke::Shape::Circle:
            DrawCircle(painter, points[0] + offset, radius);
            return;
        case FeedbackStroke::Shape::Polyline:
        case FeedbackStroke::Shape::Set:  // never shown as such: its parts are
            DrawPolyline(painter, Shifted(points, offset), closed);
            return;
        }
    }
};

MapCanvas::ShownStroke MapCanvas::ToShown(const FeedbackStroke& stroke) const {
    ShownStroke shown{stroke.shape, {}, stroke.closed, RadiusOnShown(stroke.radius)};
    shown.points.reserve(stroke.points.size());
    for (CanvasPoint p : stroke.points) shown.points.push_back(OnShown(p));
    return shown;
}

void MapCanvas::DrawStroke(const FeedbackStroke& stroke) {
    if (shown_.isNull()) return;  // no picture: nothing to draw on
    std::vector<ShownStroke> shown;
    if (stroke.shape == FeedbackStroke::Shape::Set) {
        shown.reserve(stroke.parts.size());
        for (const FeedbackStroke& part : stroke.parts) shown.push_back(ToShown(part));
    } else {
        shown.push_back(ToShown(stroke));
    }
    std::vector<StampedStroke> stamped;
    stamped.reserve(shown.size());
    for (const ShownStroke& s : shown)
        stamped.push_back({s.Bounds(), [&s](QPainter& painter, QPoint offset) { s.Draw(painter, offset); }});
    StrokeXor(stamped);
}

void MapCanvas::StrokeXor(const std::vector<StampedStroke>& strokes) {
    // The shown image is always Format_RGB32: it is copied from the buffer,
    // which is the picture as SetPicture converted it, or scaled from it.
    static const QPen pen = XorPen();
    feedbackStamp_.DrawStrokes(Rgb32Pixels::Of(shown_), strokes, pen, StampMerge::ExclusiveOr);
    // One rectangle for all: Qt's region of a thousand scattered rectangles
    // costs far more to build than repainting what the view shows of their
    // union (the paint event only copies from the shown image).
    QRect changed;
    for (const StampedStroke& s : strokes) changed |= s.area;
    update(changed.translated(shownOrigin_).intersected(rect()));
}

void MapCanvas::XorLine(CanvasPoint from, CanvasPoint to) {
    ToggleStroke({FeedbackStroke::Shape::Polyline, {from, to}, false, 0, {}});
}

void MapCanvas::XorRectangle(CanvasPoint corner1, CanvasPoint corner2) {
    ToggleStroke({FeedbackStroke::Shape::Rectangle, {corner1, corner2}, false, 0, {}});
}

void MapCanvas::XorEllipse(CanvasPoint centre, int radius) {
    ToggleStroke({FeedbackStroke::Shape::Circle, {centre}, false, radius, {}});
}

void MapCanvas::XorPolyline(const std::vector<CanvasPoint>& points, bool closed) {
    ToggleStroke({FeedbackStroke::Shape::Polyline, points, closed, 0, {}});
}

namespace {

// The outline as the map draws it: the same strokes as DrawHotSpotShape's.
FeedbackStroke GhostStroke(const HotSpot& hotSpot, int dx, int dy) {
    const auto shifted = [&](std::size_t i) { return CanvasPoint{hotSpot.Value(i) + dx, hotSpot.Value(i + 1) + dy}; };
    switch (hotSpot.Kind) {
    case HotSpotKind::Polygon: {
        std::vector<CanvasPoint> points = PolygonPoints(hotSpot);
        for (CanvasPoint& p : points) p = {p.x + dx, p.y + dy};
        return {FeedbackStroke::Shape::Polyline, std::move(points), true, 0, {}};
    }
    case HotSpotKind::Rectangle:
        return {FeedbackStroke::Shape::Rectangle, {shifted(0), shifted(2)}, false, 0, {}};
    case HotSpotKind::Circle:
        return {FeedbackStroke::Shape::Circle, {shifted(0)}, false, DrawnCircleRadius(hotSpot), {}};
    }
    return {};
}

}  // namespace

void MapCanvas::XorHotSpotOutline(const HotSpot& hotSpot, int dx, int dy) {
    ToggleStroke(GhostStroke(hotSpot, dx, dy));
}

void MapCanvas::XorHotSpotOutlines(const std::vector<HotSpot>& hotSpots, int dx, int dy) {
    FeedbackStroke set{FeedbackStroke::Shape::Set, {}, false, 0, {}};
    set.parts.reserve(hotSpots.size());
    for (const HotSpot& h : hotSpots) set.parts.push_back(GhostStroke(h, dx, dy));
    ToggleStroke(std::move(set));
}

// ---- Events ----

void MapCanvas::paintEvent(QPaintEvent* event) {
    if (shown_.isNull()) return;  // no picture: the drawing area stays blank
    QPainter painter(this);
    // Clipping to the shown area keeps the source rectangle inside the image once the origin is
    // subtracted.
    const QRect area = event->rect() & ShownArea();
    painter.drawImage(area.topLeft(), shown_, area.translated(-shownOrigin_));
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    emit mousePressed(event->button(), ToPicture(event->position().toPoint()));
}

void MapCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    emit mousePressed(event->button(), ToPicture(event->position().toPoint()));
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    emit mouseMoved(ToPicture(event->position().toPoint()));
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    emit mouseReleased(event->button(), ToPicture(event->position().toPoint()));
}

void MapCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

}  // namespace quorvel
