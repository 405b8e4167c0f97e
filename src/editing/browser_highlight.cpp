/*
 * Draws the marked HotSpot as a browser would fill it. Draw looks it up by index on each call,
 * BrowserShape turns its picture coordinates into a path on the shown image, and Draw fills and
 * strokes that path. No path is kept between calls.
 */
#include "editing/browser_highlight.h"

#include <QPainter>
#include <QPainterPath>

#include "editing/zoomed_view.h"

namespace quorvel {

namespace {

// The centre of a picture pixel on the shown image.
QPointF Centre(const ViewTransform& view, QPoint origin, int x, int y) {
    return QPointF(PointInView(view, origin, x, y));
}

QPainterPath BrowserShape(const HotSpot& h, const ViewTransform& view, QPoint origin) {
    QPainterPath path;
    switch (h.Kind) {
        case HotSpotKind::Rectangle:
            // Corners stored right to left would give a negative width, which normalized turns
            // round.
            path.addRect(QRectF(Centre(view, origin, h.Value(0), h.Value(1)),
                                Centre(view, origin, h.Value(2), h.Value(3)))
                             .normalized());
            break;
        case HotSpotKind::Circle: {
            // Rounding comes before scaling: a radius of 4.5 becomes 4 picture pixels, then
            // follows the zoom.
            const double r = static_cast<double>(view.ScaleLength(static_cast<double>(RoundHalfEven(CircleRadius(h)))));
            path.addEllipse(Centre(view, origin, h.Value(0), h.Value(1)), r, r);
            break;
        }
        case HotSpotKind::Polygon: {
            const int n = PolygonPointCount(h);
            for (int k = 0; k < n; ++k) {
                const auto i = static_cast<std::size_t>(2 * k);
                const QPointF p = Centre(view, origin, h.Value(i), h.Value(i + 1));
                if (k == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
            path.closeSubpath();
            path.setFillRule(Qt::OddEvenFill);
            break;
        }
    }
    return path;
}

}  // namespace

void BrowserHighlight::Draw(QPainter& painter, const ViewTransform& view, QPoint origin) const {
    // The index may outlive its HotSpot when the table shrinks.
    if (hotSpot_ < 0 || hotSpot_ > doc_.LastHotSpot()) return;
    const QPainterPath shape = BrowserShape(doc_.HotSpots[static_cast<std::size_t>(hotSpot_)], view, origin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, QColor(255, 200, 0, 96));
    QPen light(Qt::white, 2);
    painter.strokePath(shape, light);
    QPen dark(Qt::black, 2, Qt::DashLine);
    // The dashes go on last; drawn first, they would vanish under the solid white line.
    painter.strokePath(shape, dark);
}

}  // namespace quorvel
