#include "shell/glyphs.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>

#include <array>

#include "platform/colour_contrast.h"

namespace quorvel {
namespace {

// The colours of one form of a glyph.
struct Ink {
    QColor line;    // outlines
    QColor paper;   // sheets and panes
    QColor accent;  // what the command acts on
    QColor second;  // a second accent
};

// The inks of a light theme; under a dark one the same glyphs are drawn in
// inks chosen against the buttons' colour (see InkFor).
const Ink kNormalInk{QColor(40, 40, 40), QColor(255, 255, 255), QColor(30, 100, 210), QColor(220, 160, 30)};
const Ink kDisabledInk{QColor(150, 150, 150), QColor(235, 235, 235), QColor(170, 170, 170),
                       QColor(190, 190, 190)};

QColor Grey(const QColor& colour) {
    const int g = qGray(colour.rgb());
    return QColor(g, g, g);
}

// A glyph's two forms, normal and greyed.
struct Inks {
    Ink normal;
    Ink greyed;
};

// The inks for buttons of the given colour. On a light button, today's inks;
// on a dark one, light outlines on sheets a little lighter than the button,
// the accent lightened until it stands out, and a greyed form that lies nearer
// the button's colour than the normal one, so that it reads fainter.
Inks InksFor(const QColor& button) {
    if (IsLight(button)) return {kNormalInk, kDisabledInk};
    const Ink normal{ReadableOn(kNormalInk.line, button), Blend(button, Qt::white, 0.18),
                     ReadableOn(kNormalInk.accent, button, kGraphicContrast), kNormalInk.second};
    const Ink greyed{Grey(Blend(normal.line, button, 0.6)), Grey(Blend(normal.paper, button, 0.5)),
                     Grey(Blend(normal.accent, button, 0.6)), Grey(Blend(normal.second, button, 0.65))};
    return {normal, greyed};
}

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

// A region of the picture with its outline traced round it and the pointer
// that clicked inside it.
void DrawTraceShape(QPainter& p, const Ink& ink) {
    QPainterPath blob;
    blob.moveTo(3, 8);
    blob.cubicTo(2, 3, 8, 1.5, 11, 4);
    blob.cubicTo(14, 6, 16.5, 8, 15, 12);
    blob.cubicTo(13.5, 16.5, 6, 16.5, 4.5, 13);
    blob.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink.accent);
    p.drawPath(blob);
    QPen dashed = Pen(ink.second, 1.4);
    dashed.setDashPattern({2, 1.5});
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawPath(blob);
    p.setPen(Pen(ink.line, 1.0));
    p.setBrush(ink.paper);
    p.drawPolygon(QPolygonF{{8, 7}, {8, 14}, {9.8, 12.3}, {11.2, 15.2}, {12.4, 14.6}, {11, 11.8}, {13.4, 11.6}});
}

// A curved arrow over a HotSpot outline, turning back to the left (undo) or on
// to the right (redo).
void DrawHistoryArrow(QPainter& p, const Ink& ink, bool back) {
    p.save();
    if (!back) {
        p.translate(kGlyphSize, 0);
        p.scale(-1, 1);
    }
    p.setPen(Pen(ink.line, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 11.5, 9, 5));
    QPainterPath arc;
    arc.moveTo(4, 8);
    arc.cubicTo(6, 2.5, 13, 2.5, 15, 9);
    p.setPen(Pen(ink.accent, 1.8));
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.accent);
    p.drawPolygon(QPolygonF{{1, 5}, {7, 8.5}, {2.5, 11}});
    p.restore();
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
    case Glyph::Undo:
        return DrawHistoryArrow(p, ink, true);
    case Glyph::Redo:
        return DrawHistoryArrow(p, ink, false);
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
    case Glyph::Trace:
        return DrawTraceShape(p, ink);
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

// A glyph's pictures, each drawn when it is first asked for. An icon offers
// its picture in two forms (normal, greyed) at two densities; a screen of
// normal density only ever shows the first two, and a button that is never
// disabled only the normal one. Drawing all four for each of the main window's
// buttons as it was made was a good part of the start-up.
//
// The pictures come out as from a pixmap icon holding the four drawn up front:
// the one drawn at the density nearest the screen's (the lower one halfway),
// scaled down smoothly when it is larger than asked for; the greyed form for
// the disabled mode in either state, the normal one for every other mode, with
// the style's effect for the active and selected modes.
class GlyphIconEngine : public QIconEngine {
public:
    explicit GlyphIconEngine(Glyph glyph) : glyph_(glyph) {}

    QIconEngine* clone() const override { return new GlyphIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuorvelGlyph"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal dpr = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * dpr, mode, state, dpr));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` in device pixels of a screen of density `scale`.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QPixmap& drawn = Drawn(mode == QIcon::Disabled, DensityFor(scale));
        const QSize fitted = FittedSize(drawn.size(), size);
        const bool styled = mode == QIcon::Active || mode == QIcon::Selected;
        if (fitted == drawn.size() && !styled) return drawn;
        const QString cacheKey = QStringLiteral("quorvel_glyph_%1_%2_%3_%4_%5")
                                     .arg(drawn.cacheKey())
                                     .arg(int(mode))
                                     .arg(QGuiApplication::palette().cacheKey())
                                     .arg(fitted.width())
                                     .arg(fitted.height());
        QPixmap shown;
        if (QPixmapCache::find(cacheKey, &shown)) return shown;
        shown = fitted == drawn.size() ? drawn : drawn.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (styled) shown = StyleEffect(mode, shown);
        QPixmapCache::insert(cacheKey, shown);
        return shown;
    }

    // Asked without a density, as for a screen of normal density.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return FittedSize(DrawnSize(1), size); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (state != QIcon::Off || (mode != QIcon::Normal && mode != QIcon::Disabled)) return {};
        return {DrawnSize(1), DrawnSize(2)};
    }

private:
    static QSize DrawnSize(int density) { return QSize(kGlyphSize, kGlyphSize) * density; }

    static int DensityFor(qreal scale) { return scale > 1.5 ? 2 : 1; }

    static QSize FittedSize(QSize drawn, QSize asked) {
        if (drawn.width() > asked.width() || drawn.height() > asked.height())
            drawn.scale(asked, Qt::KeepAspectRatio);
        return drawn;
    }

    static QPixmap StyleEffect(QIcon::Mode mode, const QPixmap& pixmap) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        return styled.isNull() ? pixmap : styled;
    }

    // Drawn in the inks of the application's palette; a change of palette (a
    // theme switched while running) draws them anew.
    const QPixmap& Drawn(bool greyed, int density) {
        const QPalette palette = QGuiApplication::palette();
        if (palette.cacheKey() != paletteKey_) {
            drawn_ = {};
            paletteKey_ = palette.cacheKey();
        }
        QPixmap& slot = drawn_[(greyed ? 2 : 0) + density - 1];
        if (slot.isNull()) {
            const Inks inks = InksFor(palette.color(QPalette::Active, QPalette::Button));
            slot = Render(glyph_, greyed ? inks.greyed : inks.normal, density);
        }
        return slot;
    }

    Glyph glyph_;
    // Normal and greyed, each at densities 1 and 2; null until drawn.
    std::array<QPixmap, 4> drawn_;
    qint64 paletteKey_ = 0;
};

}  // namespace

QIcon GlyphIcon(Glyph glyph) { return QIcon(new GlyphIconEngine(glyph)); }

// Open Image is left out: the theme has one "document-open", which Open Map,
// the command of the document proper, takes.
const char* GlyphThemeName(Glyph glyph) {
    switch (glyph) {
        case Glyph::NewMap: return "document-new";
        case Glyph::OpenMap: return "document-open";
        case Glyph::SaveMap: return "document-save";
        case Glyph::Cut: return "edit-cut";
        case Glyph::Copy: return "edit-copy";
        case Glyph::Paste: return "edit-paste";
        case Glyph::Undo: return "edit-undo";
        case Glyph::Redo: return "edit-redo";
        default: return nullptr;
    }
}

QIcon ThemedGlyphIcon(Glyph glyph) {
    const char* name = GlyphThemeName(glyph);
    return name ? QIcon::fromTheme(QString::fromLatin1(name), GlyphIcon(glyph)) : GlyphIcon(glyph);
}

}  // namespace quorvel
