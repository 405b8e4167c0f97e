/*
 * Turns the stored values of a HotSpot into pixel points and a radius, strokes them with one
 * painter call per shape, and works out the rectangle such a stroke needs repainted.
 * DrawHotSpotShape and HotSpotShapeBounds read a shape through the same helpers, so a change to
 * how values are read reaches drawing and bounds together. Nothing is kept between calls: pen,
 * brush and composition mode come from the painter.
 */
#include "editing/hotspot_shapes.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace quorvel {
namespace {

// The y of a point is stored right after its x: a rectangle's corners start at values 0 and 2, a
// polygon's vertex k at 2 * k.
QPoint ValuePoint(const HotSpot& h, std::size_t xIndex, QPoint offset) {
    return QPoint(h.Value(xIndex), h.Value(xIndex + 1)) + offset;
}

QRect NormalisedCorners(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The box is 2 * radius wide, so centre x 10 and radius 3 give 7 to 13.
QRectF CircleBox(QPoint centre, int radius) {
    return QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
}

// A single point counts as coinciding. Callers turn an empty list away first, because they go on
// to use points.front().
bool AllCoincide(const std::vector<QPoint>& points) {
    return std::all_of(points.begin(), points.end(), [&](QPoint p) { return p == points.front(); });
}

}  // namespace

void DrawFilledPolygon(QPainter& painter, std::vector<QPoint> points) {
    if (points.empty()) return;
    if (AllCoincide(points)) {
        painter.drawLine(points.front(), points.front());  // the same dot as its outline
        return;
    }
    // A triangle becomes 50 points, its last vertex standing there 48 times. The closing edge
    // still runs from that vertex to the first, so only the point count changes.
    if (points.size() < static_cast<std::size_t>(kFilledPolygonPoints))
        points.resize(static_cast<std::size_t>(kFilledPolygonPoints), points.back());
    painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

std::vector<QPoint> PolygonVertexPoints(const HotSpot& polygon, QPoint offset) {
    const int n = PolygonPointCount(polygon);
    std::vector<QPoint> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) points.push_back(ValuePoint(polygon, static_cast<std::size_t>(2 * k), offset));
    return points;
}

void DrawPolyline(QPainter& painter, const std::vector<QPoint>& points, bool closed) {
    if (points.empty()) return;
    if (AllCoincide(points)) {
        // A path of no extent draws nothing; a line from the point to itself is a dot.
        painter.drawLine(points.front(), points.front());
        return;
    }
    // One path for the whole outline, so an edge drawn there and back is still
    // flipped only once, and a closed outline has a join at its first vertex
    // exactly like the filled polygon of the highlight.
    if (closed)
        painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    else
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void DrawCornerRectangle(QPainter& painter, QPoint corner1, QPoint corner2) {
    painter.drawRect(NormalisedCorners(corner1, corner2));
}

void DrawCircle(QPainter& painter, QPoint centre, int radius) {
    painter.drawEllipse(CircleBox(centre, radius));
}

int DrawnCircleRadius(const HotSpot& circle) {
    // At most about 92682 for 16-bit values, so it fits an int.
    return static_cast<int>(RoundHalfEven(CircleRadius(circle)));
}

void DrawHotSpotShape(QPainter& painter, const HotSpot& hotSpot, ShapeFill fill, QPoint offset) {
    switch (hotSpot.Kind) {
    case HotSpotKind::Polygon: {
        std::vector<QPoint> points = PolygonVertexPoints(hotSpot, offset);
        if (points.empty()) return;
        // The fill argument matters to polygons alone. DrawFilledPolygon pads its own copy of the
        // points, so they are moved into it.
        if (fill == ShapeFill::Filled)
            DrawFilledPolygon(painter, std::move(points));
        else
            DrawPolyline(painter, points, true);
        return;
    }
    case HotSpotKind::Rectangle:
        DrawCornerRectangle(painter, ValuePoint(hotSpot, 0, offset), ValuePoint(hotSpot, 2, offset));
        return;
    case HotSpotKind::Circle:
        DrawCircle(painter, ValuePoint(hotSpot, 0, offset), DrawnCircleRadius(hotSpot));
        return;
    }
}

QRect PointsBounds(const std::vector<QPoint>& points, int penWidth) {
    if (points.empty()) return QRect();
    QPoint low = points.front();
    QPoint high = points.front();
    for (const QPoint& p : points) {
        low = QPoint(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
        high = QPoint(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
    }
    // Points (10, 20) and (30, 25) with a pen 1 wide have a margin of 2, which gives (8, 18) to
    // (32, 27).
    const int margin = penWidth + 1;
    return QRect(low, high).adjusted(-margin, -margin, margin, margin);
}

QRect CircleBounds(QPoint centre, int radius, int penWidth) {
    // Two opposite corners of the circle's box are enough; PointsBounds adds the margin.
    return PointsBounds({centre - QPoint(radius, radius), centre + QPoint(radius, radius)}, penWidth);
}

QRect HotSpotShapeBounds(const HotSpot& hotSpot, QPoint offset, int penWidth) {
    switch (hotSpot.Kind) {
    case HotSpotKind::Polygon:
        return PointsBounds(PolygonVertexPoints(hotSpot, offset), penWidth);
    case HotSpotKind::Rectangle:
        return PointsBounds({ValuePoint(hotSpot, 0, offset), ValuePoint(hotSpot, 2, offset)}, penWidth);
    case HotSpotKind::Circle:
        return CircleBounds(ValuePoint(hotSpot, 0, offset), DrawnCircleRadius(hotSpot), penWidth);
    }
    // Reached for an unknown kind, for which DrawHotSpotShape draws nothing either.
    return QRect();
}

}  // namespace quorvel
