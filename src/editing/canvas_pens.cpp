/*
 * Prepares a painter for either stroke of the drawing area through one shared helper, which
 * changes the painter's state without restoring it.
 */
#include "editing/canvas_pens.h"

namespace quorvel {
namespace {

// Antialiasing must stay off: blended edge pixels would keep a second exclusive or from cancelling
// the first.
void UsePen(QPainter& painter, const QPen& pen, QPainter::CompositionMode mode) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(mode);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

QColor DefaultOutlineColour() { return QColor(0, 0, 255); }

QPen BufferPen(const QColor& colour) { return QPen(colour.toRgb(), kCanvasPenWidth, Qt::SolidLine); }

QPen XorPen() { return QPen(QColor(255, 255, 0), kCanvasPenWidth, Qt::SolidLine); }

void UseBufferPen(QPainter& painter, const QColor& colour) {
    UsePen(painter, BufferPen(colour), QPainter::RasterOp_SourceOrNotDestination);
}

void UseXorPen(QPainter& painter) { UsePen(painter, XorPen(), QPainter::RasterOp_SourceXorDestination); }

}  // namespace quorvel
