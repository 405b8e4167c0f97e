#include "editing/canvas_pens.h"

namespace quorvel {
namespace {

void UsePen(QPainter& painter, QColor colour, QPainter::CompositionMode mode) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(mode);
    QPen pen(colour, kCanvasPenWidth, Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

void UseBufferPen(QPainter& painter) {
    UsePen(painter, QColor(0, 0, 255), QPainter::RasterOp_SourceOrNotDestination);
}

void UseXorPen(QPainter& painter) {
    UsePen(painter, QColor(255, 255, 0), QPainter::RasterOp_SourceXorDestination);
}

}  // namespace quorvel
