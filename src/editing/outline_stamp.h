// Draws HotSpot outlines onto the drawing buffer with the buffer pen: each
// outline pixel becomes the pen colour OR the inverse of the pixel beneath,
// exactly the pixels a QPainter set up by UseBufferPen draws, several times
// faster for a map of many HotSpots.
//
// Why not the painter itself: Qt hands the spans of every composition mode
// but a plain copy to its thread pool in pieces, and for outlines, which are
// many short spans, the hand-over costs more than the drawing. Here Qt
// rasterises each outline in the plain copy mode into a stamp, and the pen's
// operation is applied to the pixels the stamp covers.
#pragma once

#include <QImage>
#include <QRect>

#include "editing/map_model.h"

namespace quorvel {

// The pixels of a Format_RGB32 image, taken once from the image so that
// several threads can each draw on their own rows of it (QImage::bits() is not
// to be called from several threads at once).
struct Rgb32Pixels {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    QSize size;

    static Rgb32Pixels Of(QImage& image) { return {image.bits(), image.bytesPerLine(), image.size()}; }
    QRect Rect() const { return QRect(QPoint(0, 0), size); }
};

// One stamp serves one thread at a time.
class OutlineStamp {
public:
    // Draws the part within `clip` of the HotSpot's outline (as DrawHotSpotShape
    // with ShapeFill::Outline) on `buffer`. A buffer that is not Format_RGB32 is
    // drawn on by a painter with the buffer pen instead, which gives the same
    // pixels.
    void DrawOutline(QImage& buffer, const HotSpot& hotSpot, const QRect& clip);
    // The same on the pixels of a Format_RGB32 buffer.
    void DrawOutline(const Rgb32Pixels& buffer, const HotSpot& hotSpot, const QRect& clip);

private:
    // Rasterises the outline, clipped to `tile` of the buffer, into the top
    // left corner of the stamp, then applies the pen to the buffer where the
    // stamp is set and clears the stamp again.
    void StampTile(const Rgb32Pixels& buffer, const HotSpot& hotSpot, const QRect& tile);

    // One image for all outlines, so that Qt sets up its painting of it once:
    // all zero between two tiles, so that each starts on a clean stamp.
    QImage stamp_;
};

}  // namespace quorvel
