#include "shell/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace quorvel {
namespace {

// The colours of one form of a glyph.
struct Ink {
    QColor line;    // outlines
    QColor paper;   // sheets and panes
    QColor accent;  // what the command acts on
    QColor second;  // a second accent
};

const Ink kNormalInk{QColor(40, 40, 40), QColor(255, 255, 255), QColor(30, 100, 210), QColor(220, 160, 30)};
const Ink kDisabledInk{QColor(150, 150, 150), QColor(235, 235, 235), QColor(170, 170, 170),
                       QColor(190, 190, 190)};

QPen Pen(const QColor& colour, qreal width = 1.2) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void Sheet(QPainter& p, const Ink& ink, QRectF r) {
    p.setPen(Pen(ink.line));
    p.setBrush(ink.paper);
    p.drawRect(r);
}

void Folder(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.line));
    p.setBrush(ink.second);
    QPolygonF folder{{1.5, 5}, {6.5, 5}, {8, 6.5}, {16.5, 6.5}, {16.5, 15.5}, {1.5, 15.5}};
    p.drawPolygon(folder);
}

void Mountains(QPainter& p, const Ink& ink, QRectF frame) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink.accent);
    p.drawPolygon(QPolygonF{{frame.left() + 1, frame.bottom() - 1},
                            {frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.4},
                            {frame.left() + frame.width() * 0.65, frame.top() + frame.height() * 0.7},
                            {frame.left() + frame.width() * 0.8, frame.top() + frame.height() * 0.5},
                            {frame.right() - 1, frame.bottom() - 1}});
}

void HotSpotMark(QPainter& p, const Ink& ink, QRectF r) {
    QPen dashed = Pen(ink.accent, 1.4);
    dashed.setStyle(Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void DrawOpenImage(QPainter& p, const Ink& ink) {
    Folder(p, ink);
    Sheet(p, ink, QRectF(6.5, 2.5, 10, 8));
    Mountains(p, ink, QRectF(6.5, 2.5, 10, 8));
}

void DrawNewMap(QPainter& p, const Ink& ink) {
    Sheet(p, ink, QRectF(3.5, 1.5, 11, 15));
    HotSpotMark(p, ink, QRectF(6, 5, 6, 6));
}

void DrawOpenMap(QPainter& p, const Ink& ink) {
    Folder(p, ink);
    HotSpotMark(p, ink, QRectF(5.5, 8.5, 7, 5));
}

void DrawSaveMap(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.line));
    p.setBrush(ink.accent);
    p.drawRect(QRectF(2.5, 2.5, 13, 13));
    p.setBrush(ink.paper);
    p.drawRect(QRectF(5, 2.5, 8, 5));
    p.drawRect(QRectF(4.5, 10, 9, 5.5));
}

void DrawCut(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.line, 1.4));
    p.drawLine(QPointF(5, 2), QPointF(11.5, 12));
    p.drawLine(QPointF(13, 2), QPointF(6.5, 12));
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(ink.accent, 1.6));
    p.drawEllipse(QPointF(5.5, 14), 2.5, 2.5);
    p.drawEllipse(QPointF(12.5, 14), 2.5, 2.5);
}

void DrawCopy(QPainter& p, const Ink& ink) {
    Sheet(p, ink, QRectF(2.5, 2.5, 9, 10));
    Sheet(p, ink, QRectF(6.5, 5.5, 9, 10));
    HotSpotMark(p, ink, QRectF(8.5, 8, 5, 5));
}

void DrawPaste(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.line));
    p.setBrush(ink.second);
    p.drawRect(QRectF(2.5, 3.5, 10, 13));
    p.setBrush(ink.line);
    p.drawRect(QRectF(5, 2, 5, 3));
    Sheet(p, ink, QRectF(7.5, 7.5, 8, 9));
    HotSpotMark(p, ink, QRectF(9.5, 10, 4, 4));
}

void DrawStack(QPainter& p, const Ink& ink, bool frontHighlighted) {
    const QRectF back(2.5, 2.5, 9, 9);
    const QRectF front(6.5, 6.5, 9, 9);
    p.setPen(Pen(ink.line));
    p.setBrush(frontHighlighted ? ink.paper : ink.accent);
    p.drawRect(frontHighlighted ? back : front);
    p.setBrush(frontHighlighted ? ink.accent : ink.paper);
    p.drawRect(frontHighlighted ? front : back);
}

void DrawUrlList(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.line, 1.4));
    for (int row = 0; row < 3; ++row) {
        const qreal y = 4.5 + 4.5 * row;
        p.setBrush(ink.accent);
        p.drawEllipse(QPointF(3.5, y), 1, 1);
        p.drawLine(QPointF(6.5, y), QPointF(15.5, y));
    }
}

void DrawMoveEdit(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.line));
    p.setBrush(ink.paper);
    p.drawPolygon(QPolygonF{{4, 2}, {4, 15}, {7.5, 11.5}, {10, 16.5}, {12, 15.5}, {9.5, 10.5}, {14, 10.5}});
}

const QPolygonF kPolygonShape{{2.5, 12}, {7, 2.5}, {15.5, 6}, {12.5, 15.5}, {5, 15}};

void DrawPolygonShape(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.accent, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(kPolygonShape);
    p.setPen(Pen(ink.line));
    p.setBrush(ink.line);
    for (const QPointF& vertex : kPolygonShape) p.drawRect(QRectF(vertex - QPointF(1, 1), QSizeF(2, 2)));
}

void DrawRectangleShape(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.accent, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 4.5, 13, 9));
}

void DrawCircleShape(QPainter& p, const Ink& ink) {
    p.setPen(Pen(ink.accent, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 9), 6.5, 6.5);
}

// The polygon with a plus or a minus at its lower right.
void DrawPointsShape(QPainter& p, const Ink& ink, bool add) {
    p.save();
    p.scale(0.75, 0.75);
    DrawPolygonShape(p, ink);
    p.restore();
    p.setPen(Pen(ink.line, 2));
    p.drawLine(QPointF(10.5, 14), QPointF(16.5, 14));
    if (add) p.drawLine(QPointF(13.5, 11), QPointF(13.5, 17));
}

void Draw(Glyph glyph, QPainter& p, const Ink& ink) {
    switch (glyph) {
    case Glyph::OpenImage:
        return DrawOpenImage(p, ink);
    case Glyph::NewMap:
        return DrawNewMap(p, ink);
    case Glyph::OpenMap:
        return DrawOpenMap(p, ink);
    case Glyph::SaveMap:
        return DrawSaveMap(p, ink);
    case Glyph::Cut:
        return DrawCut(p, ink);
    case Glyph::Copy:
        return DrawCopy(p, ink);
    case Glyph::Paste:
        return DrawPaste(p, ink);
    case Glyph::BringToFront:
        return DrawStack(p, ink, true);
    case Glyph::SendToBack:
        return DrawStack(p, ink, false);
    case Glyph::UrlList:
        return DrawUrlList(p, ink);
    case Glyph::MoveEdit:
        return DrawMoveEdit(p, ink);
    case Glyph::Polygon:
        return DrawPolygonShape(p, ink);
    case Glyph::Rectangle:
        return DrawRectangleShape(p, ink);
    case Glyph::Circle:
        return DrawCircleShape(p, ink);
    case Glyph::AddPoints:
        return DrawPointsShape(p, ink, true);
    case Glyph::RemovePoints:
        return DrawPointsShape(p, ink, false);
    }
}

QPixmap Render(Glyph glyph, const Ink& ink, qreal scale) {
    QPixmap pixmap(QSize(kGlyphSize, kGlyphSize) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    Draw(glyph, painter, ink);
    return pixmap;
}

}  // namespace

QIcon GlyphIcon(Glyph glyph) {
    QIcon icon;
    for (const qreal scale : {1.0, 2.0}) {
        icon.addPixmap(Render(glyph, kNormalInk, scale), QIcon::Normal);
        icon.addPixmap(Render(glyph, kDisabledInk, scale), QIcon::Disabled);
    }
    return icon;
}

}  // namespace quorvel
