// Test mode's highlight: the area a browser takes at the pointer, drawn over
// the bare picture as the browser's shape of it (the rectangle between its
// corners, the circle of its written radius, the polygon filled by the
// even-odd rule), tinted and outlined in a light and a dark dash so that it
// shows on any picture.
#pragma once

#include "editing/canvas_overlay.h"
#include "editing/hit_testing.h"
#include "editing/map_model.h"

namespace quorvel {

class BrowserHighlight final : public CanvasOverlay {
public:
    // The highlight shows HotSpots of `doc`, which must outlive it.
    explicit BrowserHighlight(const MapModel& doc) : doc_(doc) {}

    // The HotSpot shown (kNotFound: none).
    int Shown() const { return hotSpot_; }
    void SetShown(int index) { hotSpot_ = index; }

    void Draw(QPainter& painter, const ViewTransform& view, QPoint origin) const override;

private:
    const MapModel& doc_;
    int hotSpot_ = kNotFound;
};

}  // namespace quorvel
