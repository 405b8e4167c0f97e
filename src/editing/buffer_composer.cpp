#include "editing/buffer_composer.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <tuple>

#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"
#include "editing/row_bands.h"

namespace quorvel {
namespace {

// Past this many changed outlines, separate rectangles or half the picture,
// redrawing a region costs about what redrawing everything does (outlines
// crossing several rectangles are drawn once in each, and a region of many
// rectangles is slow to build).
constexpr std::size_t kMaxChangedOutlines = 32;
constexpr int kMaxChangedRects = 32;

bool OutlineOrder(const HotSpot& a, const HotSpot& b) {
    return std::tie(a.Kind, a.LastCoord, a.Coords) < std::tie(b.Kind, b.LastCoord, b.Coords);
}

qint64 AreaOf(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& r : region) area += qint64(r.width()) * r.height();
    return area;
}

bool WorthRedrawingInFull(const QRegion& changed, const QRect& picture) {
    return changed.rectCount() > kMaxChangedRects || 2 * AreaOf(changed) > qint64(picture.width()) * picture.height();
}

// The picture's pixels back into `area` of the buffer (same size and format).
void RestoreFromPicture(const QImage& picture, QImage& buffer, const QRect& area) {
    const auto bytes = static_cast<std::size_t>(area.width()) * 4;
    uchar* const target = buffer.bits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::memcpy(target + y * buffer.bytesPerLine() + area.left() * 4,
                    picture.constScanLine(y) + area.left() * 4, bytes);
    }
}

std::vector<QRect> OutlineBounds(const std::vector<HotSpot>& hotSpots) {
    std::vector<QRect> bounds;
    bounds.reserve(hotSpots.size());
    for (const HotSpot& h : hotSpots) bounds.push_back(HotSpotShapeBounds(h, QPoint(), kCanvasPenWidth));
    return bounds;
}

// Rows `first` to `last` from one image's pixels to another's of the same row
// length.
void CopyRows(const uchar* from, uchar* to, qsizetype bytesPerLine, int first, int last) {
    if (last < first) return;
    const auto rowBytes = static_cast<std::size_t>(bytesPerLine);
    const auto offset = static_cast<std::size_t>(first) * rowBytes;
    std::memcpy(to + offset, from + offset, static_cast<std::size_t>(last - first + 1) * rowBytes);
}

// Copies a band of the picture into the buffer and draws in it, clipped to
// it, every outline that reaches into it. The outlines go from the top down,
// and the picture's rows are copied just ahead of the outlines that need
// them, so that an outline merges into rows still in the processor's cache
// rather than into rows copied long before (a pixel's colour depends only on
// how many outlines cover it, so the order of the outlines does not matter).
void ComposeBand(const RowBand& band, const QImage& picture, const Rgb32Pixels& buffer,
                 const std::vector<HotSpot>& hotSpots, const std::vector<QRect>& bounds, OutlineStamp& stamp) {
    const QRect rows(0, band.top, buffer.size.width(), band.bottom - band.top + 1);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < hotSpots.size(); ++i)
        if (bounds[i].intersects(rows)) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return bounds[a].top() < bounds[b].top(); });
    int copiedTo = band.top - 1;
    for (std::size_t i : order) {
        const int needed = std::min(bounds[i].bottom(), band.bottom);
        CopyRows(picture.constBits(), buffer.bits, buffer.bytesPerLine, copiedTo + 1, needed);
        copiedTo = std::max(copiedTo, needed);
        stamp.DrawOutline(buffer, hotSpots[i], rows);
    }
    CopyRows(picture.constBits(), buffer.bits, buffer.bytesPerLine, copiedTo + 1, band.bottom);
}

// Makes `target` an image of `source`'s size, format, row length and colours
// that nothing else shares, ready to take its pixels row by row: the same one
// when it already is such an image. False when there is no memory for it.
bool MakeCopyTarget(const QImage& source, QImage& target) {
    // A fresh buffer of a large picture costs a page fault per 4 KB, several
    // times the copy itself, and for a moment one picture more in memory.
    const bool reusable = !target.isNull() && target.isDetached() && target.size() == source.size() &&
                          target.format() == source.format() && target.bytesPerLine() == source.bytesPerLine();
    if (reusable) return true;
    target = QImage();  // the old buffer goes before the new one is made
    target = QImage(source.size(), source.format());
    if (!source.colorTable().isEmpty()) target.setColorTable(source.colorTable());
    return !target.isNull() && target.bytesPerLine() == source.bytesPerLine();
}

}  // namespace

void CopyPixelsInto(const QImage& source, QImage& target) {
    if (!MakeCopyTarget(source, target)) return;
    const uchar* const from = source.constBits();
    uchar* const to = target.bits();
    ForEachRowBand(source.height(), RowBandCount(source.width(), source.height()), [&](const RowBand& band) {
        CopyRows(from, to, source.bytesPerLine(), band.top, band.bottom);
    });
}

std::vector<HotSpot> OutlineShapes(const std::vector<HotSpot>& hotSpots) {
    std::vector<HotSpot> shapes;
    shapes.reserve(hotSpots.size());
    for (const HotSpot& h : hotSpots) {
        HotSpot shape;
        shape.Kind = h.Kind;
        shape.Coords = h.Coords;
        shape.LastCoord = h.LastCoord;
        shapes.push_back(std::move(shape));
    }
    std::sort(shapes.begin(), shapes.end(), OutlineOrder);
    return shapes;
}

std::vector<HotSpot> ChangedOutlines(const std::vector<HotSpot>& before, const std::vector<HotSpot>& after) {
    std::vector<HotSpot> changed;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::back_inserter(changed), OutlineOrder);
    return changed;
}

QRegion OutlineArea(const std::vector<HotSpot>& shapes, const QRect& picture) {
    QRegion area;
    for (const HotSpot& h : shapes) area += HotSpotShapeBounds(h, QPoint(), kCanvasPenWidth).intersected(picture);
    return area;
}

void BufferComposer::SetOutlineColour(const QColor& colour) {
    if (colour.toRgb() == outlineColour_) return;
    outlineColour_ = colour.toRgb();
    for (OutlineStamp& stamp : stamps_) stamp.SetOutlineColour(outlineColour_);
    Forget();
}

void BufferComposer::Forget() {
    current_ = false;
    drawn_.clear();
}

void BufferComposer::Compose(const QImage& picture, QImage& buffer, const std::vector<HotSpot>& hotSpots) {
    if (picture.isNull()) {
        buffer = QImage();
        Forget();
        return;
    }
    std::vector<HotSpot> shapes = OutlineShapes(hotSpots);
    const bool sameBase = current_ && drawnPicture_ == picture.cacheKey() && buffer.size() == picture.size() &&
                          buffer.format() == picture.format();
    const std::vector<HotSpot> changed = sameBase ? ChangedOutlines(drawn_, shapes) : std::vector<HotSpot>();
    if (!sameBase || changed.size() > kMaxChangedOutlines) {
        ComposeAll(picture, buffer, hotSpots);
    } else if (!changed.empty()) {
        const QRegion area = OutlineArea(changed, picture.rect());
        if (WorthRedrawingInFull(area, picture.rect()))
            ComposeAll(picture, buffer, hotSpots);
        else
            ComposeWithin(area, picture, buffer, hotSpots);
    }
    drawn_ = std::move(shapes);
    drawnPicture_ = picture.cacheKey();
    current_ = true;
}

void BufferComposer::ComposeAll(const QImage& picture, QImage& buffer, const std::vector<HotSpot>& hotSpots) {
    if (picture.format() != QImage::Format_RGB32) {
        // Not the drawing area's own format: the plain way, by a painter.
        CopyPixelsInto(picture, buffer);
        for (const HotSpot& h : hotSpots) stamps_.front().DrawOutline(buffer, h, buffer.rect());
        return;
    }
    if (!MakeCopyTarget(picture, buffer)) return;  // no memory for the buffer: none
    const std::vector<QRect> bounds = OutlineBounds(hotSpots);
    const Rgb32Pixels pixels = Rgb32Pixels::Of(buffer);
    const int bands = bandsWanted_ > 0 ? bandsWanted_ : RowBandCount(picture.width(), picture.height());
    if (stamps_.size() < static_cast<std::size_t>(bands)) stamps_.resize(static_cast<std::size_t>(bands));
    for (OutlineStamp& stamp : stamps_) stamp.SetOutlineColour(outlineColour_);
    // No two bands share a pixel, and each has a stamp of its own.
    ForEachRowBand(picture.height(), bands, [&](const RowBand& band) {
        ComposeBand(band, picture, pixels, hotSpots, bounds, stamps_[static_cast<std::size_t>(band.index)]);
    });
}

void BufferComposer::ComposeWithin(const QRegion& changed, const QImage& picture, QImage& buffer,
                                   const std::vector<HotSpot>& hotSpots) {
    const std::vector<QRect> bounds = OutlineBounds(hotSpots);
    OutlineStamp& stamp = stamps_.front();
    // The rectangles of a region never overlap, so no pixel gets an outline twice.
    for (const QRect& area : changed) {
        RestoreFromPicture(picture, buffer, area);
        for (std::size_t i = 0; i < hotSpots.size(); ++i)
            if (bounds[i].intersects(area)) stamp.DrawOutline(buffer, hotSpots[i], area);
    }
}

}  // namespace quorvel
