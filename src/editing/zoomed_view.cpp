/*
 * Builds the visible part of the zoomed picture in three layers: scaled pixels, then the optional
 * underlay, then the HotSpot outlines. Shapes are first mapped to view coordinates, by taking the
 * area's top left corner from their screen pixels, and those that miss the view are dropped.
 * Scaling and outlining both split the view into bands of rows that write to the same image, so a
 * band must keep to its own rows. The stamps are kept in the composer between calls, so one
 * composer must not run two Compose calls at once.
 */
#include "editing/zoomed_view.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <thread>

#include "editing/canvas_pens.h"
#include "editing/row_bands.h"

namespace quorvel {
namespace {

// A band pays for its thread from about this many outlines on.
constexpr int kOutlinesPerBand = 64;
constexpr int kMaxBands = 8;
// A view of fewer than 64 rows therefore gets its outlines drawn in a single band, however many
// there are.
constexpr int kMinRowsPerBand = 32;

// The clamp matters even inside the zoomed picture: a picture 1 pixel wide still has one screen
// pixel at 1/8, whose centre maps to picture pixel 8 / 2 = 4, and is brought back to 0. `length`
// must be at least 1.
int ClampedPicturePixel(const ViewTransform& t, std::int64_t screen, int length) {
    return static_cast<int>(std::clamp<std::int64_t>(t.ToPicture(screen), 0, length - 1));
}

}  // namespace

// The origin is subtracted in 64 bits before narrowing to int. Points left of or above the view
// come out negative.
QPoint PointInView(const ViewTransform& view, QPoint origin, int x, int y) {
    return QPoint(static_cast<int>(view.ToScreen(x) - origin.x()), static_cast<int>(view.ToScreen(y) - origin.y()));
}

ViewShape ShapeInView(const HotSpot& hotSpot, const ViewTransform& view, QPoint origin) {
    ViewShape shape;
    shape.kind = hotSpot.Kind;
    const auto point = [&](std::size_t i) {
        return PointInView(view, origin, hotSpot.Value(i), hotSpot.Value(i + 1));
    };
    switch (hotSpot.Kind) {
    case HotSpotKind::Polygon: {
        const int n = PolygonPointCount(hotSpot);
        shape.points.reserve(static_cast<std::size_t>(n));
        // Values are stored as x, y pairs, so vertex k starts at value 2 * k.
        for (int k = 0; k < n; ++k) shape.points.push_back(point(static_cast<std::size_t>(2 * k)));
        break;
    }
    case HotSpotKind::Rectangle:
        shape.points = {point(0), point(2)};
        break;
    case HotSpotKind::Circle:
        shape.points = {point(0)};
        shape.radius = static_cast<int>(view.ScaleLength(CircleRadius(hotSpot)));
        break;
    }
    return shape;
}

void DrawViewShape(QPainter& painter, const ViewShape& shape, ShapeFill fill, QPoint offset) {
    if (shape.points.empty()) return;
    // A copy is shifted, because Compose draws the same shape from several bands, each with its
    // own offset.
    std::vector<QPoint> points = shape.points;
    for (QPoint& p : points) p += offset;
    switch (shape.kind) {
    case HotSpotKind::Polygon:
        if (fill == ShapeFill::Filled)
            DrawFilledPolygon(painter, std::move(points));
        else
            DrawPolyline(painter, points, true);
        return;
    case HotSpotKind::Rectangle:
        DrawCornerRectangle(painter, points[0], points[1]);
        return;
    case HotSpotKind::Circle:
        DrawCircle(painter, points[0], shape.radius);
        return;
    }
}

QRect ViewShapeBounds(const ViewShape& shape, int penWidth) {
    if (shape.kind == HotSpotKind::Circle && !shape.points.empty())
        return CircleBounds(shape.points.front(), shape.radius, penWidth);
    return PointsBounds(shape.points, penWidth);
}

void ScalePictureInto(const QImage& picture, const ViewTransform& transform, const QRect& area, QImage& view) {
    // An image that shares its pixels is not reused: writing to it would first make Qt copy pixels
    // that are about to be overwritten.
    const bool reusable = !view.isNull() && view.isDetached() && view.size() == area.size() &&
                          view.format() == QImage::Format_RGB32;
    if (!reusable) {
        view = QImage();  // the old view goes before the new one is made
        view = QImage(area.size(), QImage::Format_RGB32);
    }
    if (view.isNull() || area.isEmpty()) return;
    // The picture column of each view column is worked out once and then read by every band. At
    // 3/1 with area.left() 4, column 0 is screen pixel 4, which shows picture pixel 9 / 6 = 1.
    std::vector<int> columns(static_cast<std::size_t>(area.width()));
    for (int c = 0; c < area.width(); ++c)
        columns[static_cast<std::size_t>(c)] = ClampedPicturePixel(transform, area.left() + c, picture.width());
    const Rgb32Pixels pixels = Rgb32Pixels::Of(view);
    const uchar* const source = picture.constBits();
    const qsizetype sourceBytesPerLine = picture.bytesPerLine();
    const auto rowBytes = static_cast<std::size_t>(area.width()) * 4;
    ForEachRowBand(area.height(), RowBandCount(area.width(), area.height()), [&](const RowBand& band) {
        // Starts at -1, which no clamped row equals, so the first row of a band is built from the
        // picture. Carrying the value over from the band above would copy a row that another
        // thread may still be writing.
        int previous = -1;
        for (int r = band.top; r <= band.bottom; ++r) {
            uchar* const row = pixels.bits + r * pixels.bytesPerLine;
            const int from = ClampedPicturePixel(transform, area.top() + r, picture.height());
            if (from == previous) {
                // Zoomed in, a picture row shows on several screen rows.
                std::memcpy(row, row - pixels.bytesPerLine, rowBytes);
                continue;
            }
            const auto* in = reinterpret_cast<const quint32*>(source + from * sourceBytesPerLine);
            auto* out = reinterpret_cast<quint32*>(row);
            for (std::size_t c = 0; c < columns.size(); ++c) out[c] = in[columns[c]];
            previous = from;
        }
    });
}

void ZoomedViewComposer::Compose(const QImage& picture, const std::vector<HotSpot>& hotSpots,
                                 const ViewTransform& transform, const QRect& area, QImage& view) {
    ScalePictureInto(picture, transform, area, view);
    if (view.isNull()) return;
    if (underlay_) underlay_(view, area.topLeft());
    // Taken after the underlay has run, since that receives the QImage itself and could make it
    // move its pixels.
    const Rgb32Pixels pixels = Rgb32Pixels::Of(view);
    std::vector<ViewShape> shapes;
    std::vector<QRect> bounds;
    for (const HotSpot& h : hotSpots) {
        ViewShape shape = ShapeInView(h, transform, area.topLeft());
        const QRect reach = ViewShapeBounds(shape, kCanvasPenWidth) & pixels.Rect();
        // Skipped before either push, so that shapes[i] and bounds[i] go on describing the same
        // outline.
        if (reach.isEmpty()) continue;
        shapes.push_back(std::move(shape));
        bounds.push_back(reach);
    }
    // Zoomed out, all the map's outlines may be in view, each a painter's
    // set-up on the stamp: bands of rows share them out among the processors,
    // each band drawing the outlines that reach into it, clipped to its rows.
    // The pixel of the buffer pen depends only on how many outlines cover it,
    // so neither the split nor the order of the outlines changes a pixel.
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The scarcest resource decides: 200 outlines, 8 processors and 600 rows give min(3, 8, 8, 18)
    // = 3 bands. Fewer than 64 outlines give 0, raised to 1.
    const int bands = std::max(1, std::min({static_cast<int>(shapes.size()) / kOutlinesPerBand, processors,
                                            kMaxBands, view.height() / kMinRowsPerBand}));
    // Grown before the bands start, as resizing could move the stamps while threads use them. It
    // never shrinks, so later calls find the stamps already made.
    if (stamps_.size() < static_cast<std::size_t>(bands)) stamps_.resize(static_cast<std::size_t>(bands));
    const QPen pen = BufferPen(outlineColour_);
    ForEachRowBand(view.height(), bands, [&](const RowBand& band) {
        // band.bottom is the last row of the band, not one past it, hence the + 1 for the height.
        const QRect rows(0, band.top, view.width(), band.bottom - band.top + 1);
        OutlineStamp& stamp = stamps_[static_cast<std::size_t>(band.index)];
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const QRect within = bounds[i] & rows;
            if (within.isEmpty()) continue;
            stamp.DrawStroke(pixels, within, pen, StampMerge::PenOrInverted, [&](QPainter& p, QPoint offset) {
                DrawViewShape(p, shapes[i], ShapeFill::Outline, offset);
            });
        }
    });
}

}  // namespace quorvel
