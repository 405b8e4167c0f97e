#include "editing/buffer_composer.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <tuple>

#include "editing/canvas_pens.h"
#include "editing/hotspot_shapes.h"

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

}  // namespace

void CopyPixelsInto(const QImage& source, QImage& target) {
    // A fresh buffer of a large picture costs a page fault per 4 KB, several
    // times the copy itself, and for a moment one picture more in memory.
    const bool reusable = !target.isNull() && target.isDetached() && target.size() == source.size() &&
                          target.format() == source.format() && target.bytesPerLine() == source.bytesPerLine();
    if (!reusable) {
        target = QImage();  // the old buffer goes before the new one is made
        target = source.copy();
        return;
    }
    std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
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
    CopyPixelsInto(picture, buffer);
    for (const HotSpot& h : hotSpots) stamp_.DrawOutline(buffer, h, buffer.rect());
}

void BufferComposer::ComposeWithin(const QRegion& changed, const QImage& picture, QImage& buffer,
                                   const std::vector<HotSpot>& hotSpots) {
    std::vector<QRect> bounds;
    bounds.reserve(hotSpots.size());
    for (const HotSpot& h : hotSpots) bounds.push_back(HotSpotShapeBounds(h, QPoint(), kCanvasPenWidth));
    // The rectangles of a region never overlap, so no pixel gets an outline twice.
    for (const QRect& area : changed) {
        RestoreFromPicture(picture, buffer, area);
        for (std::size_t i = 0; i < hotSpots.size(); ++i)
            if (bounds[i].intersects(area)) stamp_.DrawOutline(buffer, hotSpots[i], area);
    }
}

}  // namespace quorvel
