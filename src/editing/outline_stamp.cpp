#include "editing/outline_stamp.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"

namespace quorvel {
namespace {

// The stamp's size: strokes larger than it are stamped tile by tile. Most
// outlines of a map fit one tile, and the stamp (1 MB) stays small beside any
// picture worth a large map.
constexpr QSize kStampSize{512, 512};

constexpr quint32 kOpaque = 0xff000000u;

// Where the stamp is set (to the pen's opaque colour), the pixel takes the
// pen's operation (opaque, as Qt's raster operations leave it), and the stamp
// is cleared.
struct PenOrInvertedPixel {
    static quint32 Apply(quint32 stamp, quint32 pixel) { return ~pixel | stamp | kOpaque; }
};
struct ExclusiveOrPixel {
    static quint32 Apply(quint32 stamp, quint32 pixel) { return (pixel ^ stamp) | kOpaque; }
};

// A stroke covers a few pixels of its bounding box, so the target's pixels
// are touched only where it does, and the stamp is skipped eight pixels at a
// time where it is clear.
template <typename Merge>
void MergeAndClear(quint32* stamp, quint32* pixels, int count) {
    constexpr int kGroup = 8;
    const auto mergeOne = [&](int k) {
        if (stamp[k] == 0) return;
        pixels[k] = Merge::Apply(stamp[k], pixels[k]);
        stamp[k] = 0;
    };
    int x = 0;
    for (; x + kGroup <= count; x += kGroup) {
        quint32 any = 0;
        for (int k = 0; k < kGroup; ++k) any |= stamp[x + k];
        if (any == 0) continue;
        for (int k = x; k < x + kGroup; ++k) mergeOne(k);
    }
    for (; x < count; ++x) mergeOne(x);
}

template <typename Merge>
void MergeRows(uchar* stampRows, qsizetype stampBytesPerLine, const Rgb32Pixels& target, const QRect& tile) {
    uchar* const pixelRows = target.bits + tile.top() * target.bytesPerLine;
    for (int y = 0; y < tile.height(); ++y) {
        auto* stamp = reinterpret_cast<quint32*>(stampRows + y * stampBytesPerLine);
        auto* pixels = reinterpret_cast<quint32*>(pixelRows + y * target.bytesPerLine) + tile.left();
        MergeAndClear<Merge>(stamp, pixels, tile.width());
    }
}

}  // namespace

void OutlineStamp::DrawOutline(QImage& buffer, const HotSpot& hotSpot, const QRect& clip) {
    if (buffer.format() != QImage::Format_RGB32) {
        QPainter painter(&buffer);
        UseBufferPen(painter, outlinePen_.color());
        painter.setClipRect(clip);
        DrawHotSpotShape(painter, hotSpot, ShapeFill::Outline);
        return;
    }
    DrawOutline(Rgb32Pixels::Of(buffer), hotSpot, clip);
}

void OutlineStamp::DrawOutline(const Rgb32Pixels& buffer, const HotSpot& hotSpot, const QRect& clip) {
    const QRect area = HotSpotShapeBounds(hotSpot, QPoint(), kCanvasPenWidth).intersected(clip);
    DrawStroke(buffer, area, outlinePen_, StampMerge::PenOrInverted,
               [&](QPainter& painter, QPoint offset) { DrawHotSpotShape(painter, hotSpot, ShapeFill::Outline, offset); });
}

void OutlineStamp::DrawStroke(const Rgb32Pixels& target, const QRect& area, const QPen& pen, StampMerge merge,
                              const StampedShape& shape) {
    if (!area.intersects(target.Rect())) return;
    QPainter painter;
    BeginStamping(painter, pen);
    StampStroke(painter, target, area, merge, shape);
}

void OutlineStamp::DrawStrokes(const Rgb32Pixels& target, const std::vector<StampedStroke>& strokes, const QPen& pen,
                               StampMerge merge) {
    const auto onTarget = [&](const StampedStroke& s) { return s.area.intersects(target.Rect()); };
    if (std::none_of(strokes.begin(), strokes.end(), onTarget)) return;
    QPainter painter;
    BeginStamping(painter, pen);
    for (const StampedStroke& stroke : strokes) StampStroke(painter, target, stroke.area, merge, stroke.shape);
}

void OutlineStamp::BeginStamping(QPainter& painter, const QPen& pen) {
    if (stamp_.isNull()) {
        // Premultiplied ARGB, whose transparent pixel is all zero bits and
        // whose opaque pixels are the colour with alpha 255.
        stamp_ = QImage(kStampSize, QImage::Format_ARGB32_Premultiplied);
        stamp_.fill(Qt::transparent);
    }
    stampBits_ = stamp_.bits();  // taken before the painter holds the stamp
    painter.begin(&stamp_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

void OutlineStamp::StampStroke(QPainter& painter, const Rgb32Pixels& target, const QRect& area, StampMerge merge,
                               const StampedShape& shape) {
    const QRect within = area & target.Rect();
    for (int top = within.top(); top <= within.bottom(); top += kStampSize.height())
        for (int left = within.left(); left <= within.right(); left += kStampSize.width())
            StampTile(painter, target, QRect(QPoint(left, top), kStampSize).intersected(within), merge, shape);
}

void OutlineStamp::StampTile(QPainter& painter, const Rgb32Pixels& target, const QRect& tile, StampMerge merge,
                             const StampedShape& shape) {
    // Nothing outside the part that is read back below, which keeps the rest
    // of the stamp clear. The painter draws at once, so the stamp holds the
    // stroke when the call returns.
    painter.setClipRect(QRect(QPoint(0, 0), tile.size()));
    shape(painter, -tile.topLeft());
    if (merge == StampMerge::PenOrInverted)
        MergeRows<PenOrInvertedPixel>(stampBits_, stamp_.bytesPerLine(), target, tile);
    else
        MergeRows<ExclusiveOrPixel>(stampBits_, stamp_.bytesPerLine(), target, tile);
}

}  // namespace quorvel
