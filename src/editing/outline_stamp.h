// Draws strokes of the drawing area's pens (HotSpot outlines with the buffer
// pen, feedback strokes with the exclusive-or pen) onto Format_RGB32 images:
// exactly the pixels a QPainter with that pen draws, several times faster.
//
// Why not the painter itself: Qt hands the spans of every composition mode
// but a plain copy to its thread pool in pieces, and for strokes, which are
// many short spans, the hand-over costs more than the drawing. Here Qt
// rasterises each stroke in the plain copy mode into a stamp, and the pen's
// operation is applied to the pixels the stamp covers.
#pragma once

#include <QImage>
#include <QPen>
#include <QRect>
#include <functional>
#include <vector>

#include "editing/canvas_pens.h"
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

// How a stroke's pixels take the pen's colour.
enum class StampMerge {
    PenOrInverted,  // the buffer pen: the pen OR the inverted pixel
    ExclusiveOr,    // the feedback pen: the pen XOR the pixel
};

// Draws a shape on the painter it is given, with that painter's pen and no
// brush, every point shifted by `offset`; a single painter call, so that each
// pixel is covered once.
using StampedShape = std::function<void(QPainter& painter, QPoint offset)>;

// A shape and the area that holds all it touches.
struct StampedStroke {
    QRect area;
    StampedShape shape;
};

// One stamp serves one thread at a time.
class OutlineStamp {
public:
    // The colour of the outlines DrawOutline draws (DefaultOutlineColour
    // until set).
    void SetOutlineColour(const QColor& colour) { outlinePen_ = BufferPen(colour); }
    QColor OutlineColour() const { return outlinePen_.color(); }

    // Draws the part within `clip` of the HotSpot's outline (as DrawHotSpotShape
    // with ShapeFill::Outline) with the buffer pen. A buffer that is not
    // Format_RGB32 is drawn on by a painter with the buffer pen instead, which
    // gives the same pixels.
    void DrawOutline(QImage& buffer, const HotSpot& hotSpot, const QRect& clip);
    // The same on the pixels of a Format_RGB32 buffer.
    void DrawOutline(const Rgb32Pixels& buffer, const HotSpot& hotSpot, const QRect& clip);

    // Draws `shape` stroked with `pen` within `area` (which must hold all it
    // touches, or the stroke is cut there), merged by `merge`.
    void DrawStroke(const Rgb32Pixels& target, const QRect& area, const QPen& pen, StampMerge merge,
                    const StampedShape& shape);
    // Draws the strokes one after the other, each merged before the next is
    // rasterised, so that the pixels are those of DrawStroke called for each
    // in turn (where exclusive-or strokes overlap, each flips the pixels
    // again). One painter serves them all.
    void DrawStrokes(const Rgb32Pixels& target, const std::vector<StampedStroke>& strokes, const QPen& pen,
                     StampMerge merge);

private:
    // Makes the stamp at first use and begins `painter` on it with the pen.
    void BeginStamping(QPainter& painter, const QPen& pen);
    // The stroke tile by tile (the part within the target).
    void StampStroke(QPainter& painter, const Rgb32Pixels& target, const QRect& area, StampMerge merge,
                     const StampedShape& shape);
    // Rasterises the stroke with `painter` (on the stamp, with the pen set),
    // clipped to `tile` of the target, into the top left corner of the stamp,
    // then merges the stamp into the target where it is set and clears the
    // stamp again.
    void StampTile(QPainter& painter, const Rgb32Pixels& target, const QRect& tile, StampMerge merge,
                   const StampedShape& shape);

    // One image for all strokes, so that Qt sets up its painting of it once:
    // all zero between two tiles, so that each starts on a clean stamp.
    QImage stamp_;
    uchar* stampBits_ = nullptr;  // stamp_'s pixels, written while a painter holds it
    QPen outlinePen_ = BufferPen();
};

}  // namespace quorvel
