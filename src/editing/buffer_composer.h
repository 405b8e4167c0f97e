// Keeps the drawing buffer equal to the picture with the outline of every
// HotSpot drawn in by the buffer pen, doing as little as a change needs: in
// full the first time and after a new picture or a new map, and otherwise only
// where outlines came or went.
//
// Why a partial recomposition gives the same pixels: every outline is drawn
// with the same pen, whose operation (pen OR the inverted pixel) applied twice
// equals pen OR the pixel, and applied three times equals applying it once. A
// pixel of the buffer therefore depends only on the picture's pixel and on how
// many outlines cover it, not on their order, so a region can be restored from
// the picture and redrawn with just the outlines that reach into it.
#pragma once

#include <QImage>
#include <QRegion>
#include <vector>

#include "editing/canvas_pens.h"
#include "editing/map_model.h"
#include "editing/outline_stamp.h"

namespace quorvel {

// Makes `target` a copy of `source`'s pixels, overwriting them in place when
// `target` has the same size and format and nothing else shares it.
void CopyPixelsInto(const QImage& source, QImage& target);

class BufferComposer {
public:
    // `bands`: how many bands of rows a full recomposition is split into, each
    // done on a processor of its own; 0 lets the picture's size decide.
    explicit BufferComposer(int bands = 0) : bandsWanted_(bands), stamps_(1) {}

    // Makes `buffer` the picture with the outlines of `hotSpots`. `buffer` must
    // be the image this composer made last time, unchanged since (or anything,
    // right after Forget); it is null when the picture is.
    void Compose(const QImage& picture, QImage& buffer, const std::vector<HotSpot>& hotSpots);
    // The buffer no longer holds what this composer drew (a new picture): the
    // next Compose starts afresh.
    void Forget();
    // The colour the outlines are drawn in; a new colour makes the next
    // Compose start afresh.
    void SetOutlineColour(const QColor& colour);

private:
    void ComposeAll(const QImage& picture, QImage& buffer, const std::vector<HotSpot>& hotSpots);
    // Restores `changed` from the picture and draws every outline that reaches
    // into it, clipped to it.
    void ComposeWithin(const QRegion& changed, const QImage& picture, QImage& buffer,
                       const std::vector<HotSpot>& hotSpots);

    int bandsWanted_;
    QColor outlineColour_ = DefaultOutlineColour();
    // One stamp per band; the first also serves partial recompositions.
    std::vector<OutlineStamp> stamps_;
    // The shapes of the outlines in the buffer, as OutlineShapes gives them.
    std::vector<HotSpot> drawn_;
    qint64 drawnPicture_ = 0;  // the cache key of the picture they were drawn on
    bool current_ = false;     // the buffer holds that picture with those outlines
};

// The shapes that one of `before` and `after` holds more often than the other.
// Both lists must come from OutlineShapes.
std::vector<HotSpot> ChangedOutlines(const std::vector<HotSpot>& before, const std::vector<HotSpot>& after);

// Where the outlines of `shapes` can touch the picture: their bounds within it.
QRegion OutlineArea(const std::vector<HotSpot>& shapes, const QRect& picture);

// The shapes of `hotSpots` without their URLs, sorted by kind and values, so
// that two maps with the same outlines in any order compare equal.
std::vector<HotSpot> OutlineShapes(const std::vector<HotSpot>& hotSpots);

}  // namespace quorvel
