// The pens of the drawing area. The buffer's blue pen merges with the inverted
// picture, so outlines stay visible on light and dark pictures alike; the
// paint box's yellow pen is an exclusive or, so a stroke drawn twice vanishes.
#pragma once

#include <QPainter>

namespace quorvel {

inline constexpr int kCanvasPenWidth = 2;

// The outlines' colour unless the user chose another: blue (0, 0, 255).
QColor DefaultOutlineColour();

// The pens alone: solid, width kCanvasPenWidth.
QPen BufferPen(const QColor& colour = DefaultOutlineColour());
QPen XorPen();     // yellow (255, 255, 0)

// The outline colour (blue unless given), width 2, pen-or-inverted-screen,
// clear brush. Whatever the colour, the pen's operation applied twice equals
// pen OR the pixel, and three times once, which the buffer's partial
// recomposition relies on.
void UseBufferPen(QPainter& painter, const QColor& colour = DefaultOutlineColour());
// Yellow (255, 255, 0), width 2, exclusive or, clear brush.
void UseXorPen(QPainter& painter);

}  // namespace quorvel
