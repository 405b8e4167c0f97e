#include "editing/outline_stamp.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"

namespace quorvel {
namespace {

// The stamp's size: outlines larger than it are stamped tile by tile. Most
// outlines of a map fit one tile, and the stamp (1 MB) stays small beside any
// picture worth a large map.
constexpr QSize kStampSize{512, 512};

// The buffer pen's colour as a 32-bit pixel, taken from the pen itself.
quint32 BufferPenPixel() {
    static const quint32 pen = [] {
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        UseBufferPen(painter);
        return static_cast<quint32>(painter.pen().color().rgba());
    }();
    return pen;
}

// The buffer pen's stroke, in the plain copy mode: every pixel it covers
// becomes the (non-zero) pen colour.
void UseStampPen(QPainter& painter) {
    UseBufferPen(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
}

// One pixel under the stamp: where it is set, the pen OR the inverted pixel
// (opaque, as Qt's raster operation leaves it), and the stamp cleared.
void MergeStamped(quint32& stamp, quint32& pixel, quint32 pen) {
    if (stamp == 0) return;
    pixel = ~pixel | pen | 0xff000000u;
    stamp = 0;
}

// An outline covers a few pixels of its bounding box, so the picture's pixels
// are touched only where it does, and the stamp is skipped eight pixels at a
// time where it is clear.
void ApplyPenAndClear(quint32* stamp, quint32* pixels, int count, quint32 pen) {
    constexpr int kGroup = 8;
    int x = 0;
    for (; x + kGroup <= count; x += kGroup) {
        quint32 any = 0;
        for (int k = 0; k < kGroup; ++k) any |= stamp[x + k];
        if (any == 0) continue;
        for (int k = x; k < x + kGroup; ++k) MergeStamped(stamp[k], pixels[k], pen);
    }
    for (; x < count; ++x) MergeStamped(stamp[x], pixels[x], pen);
}

}  // namespace

void OutlineStamp::DrawOutline(QImage& buffer, const HotSpot& hotSpot, const QRect& clip) {
    if (buffer.format() != QImage::Format_RGB32) {
        QPainter painter(&buffer);
        UseBufferPen(painter);
        painter.setClipRect(clip);
        DrawHotSpotShape(painter, hotSpot, ShapeFill::Outline);
        return;
    }
    DrawOutline(Rgb32Pixels::Of(buffer), hotSpot, clip);
}

void OutlineStamp::DrawOutline(const Rgb32Pixels& buffer, const HotSpot& hotSpot, const QRect& clip) {
    const QRect area = HotSpotShapeBounds(hotSpot, QPoint(), kCanvasPenWidth).intersected(clip & buffer.Rect());
    if (area.isEmpty()) return;
    if (stamp_.isNull()) {
        // Premultiplied ARGB, whose transparent pixel is all zero bits (an
        // RGB32 image is filled opaque).
        stamp_ = QImage(kStampSize, QImage::Format_ARGB32_Premultiplied);
        stamp_.fill(Qt::transparent);
    }
    for (int top = area.top(); top <= area.bottom(); top += kStampSize.height())
        for (int left = area.left(); left <= area.right(); left += kStampSize.width())
            StampTile(buffer, hotSpot, QRect(QPoint(left, top), kStampSize).intersected(area));
}

void OutlineStamp::StampTile(const Rgb32Pixels& buffer, const HotSpot& hotSpot, const QRect& tile) {
    {
        QPainter painter(&stamp_);
        UseStampPen(painter);
        // Nothing outside the part that is read back below, which keeps the
        // rest of the stamp clear.
        painter.setClipRect(QRect(QPoint(0, 0), tile.size()));
        DrawHotSpotShape(painter, hotSpot, ShapeFill::Outline, -tile.topLeft());
    }
    const quint32 pen = BufferPenPixel();
    uchar* const pixelRows = buffer.bits + tile.top() * buffer.bytesPerLine;
    uchar* const stampRows = stamp_.bits();
    for (int y = 0; y < tile.height(); ++y) {
        auto* stamp = reinterpret_cast<quint32*>(stampRows + y * stamp_.bytesPerLine());
        auto* pixels = reinterpret_cast<quint32*>(pixelRows + y * buffer.bytesPerLine) + tile.left();
        ApplyPenAndClear(stamp, pixels, tile.width(), pen);
    }
}

}  // namespace quorvel
