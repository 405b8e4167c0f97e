// The pens of the drawing area. The buffer's blue pen merges with the inverted
// picture, so outlines stay visible on light and dark pictures alike; the
// paint box's yellow pen is an exclusive or, so a stroke drawn twice vanishes.
#pragma once

#include <QPainter>

namespace quorvel {

inline constexpr int kCanvasPenWidth = 2;

// The pens alone: solid, width kCanvasPenWidth.
QPen BufferPen();  // blue (0, 0, 255)
QPen XorPen();     // yellow (255, 255, 0)

// Blue (0, 0, 255), width 2, pen-or-inverted-screen, clear brush.
void UseBufferPen(QPainter& painter);
// Yellow (255, 255, 0), width 2, exclusive or, clear brush.
void UseXorPen(QPainter& painter);

}  // namespace quorvel
