// Something drawn over the picture on the drawing area's shown image, by a
// mode that shows the map otherwise than the editor does (test mode's area
// under the pointer). The paint event still only copies the shown image.
#pragma once

#include <QPoint>

#include "editing/view_transform.h"

class QPainter;

namespace quorvel {

class CanvasOverlay {
public:
    virtual ~CanvasOverlay() = default;
    // Draws on the shown image, whose top left is `origin` of the picture at
    // the zoom of `view` (at actual size, the picture's own top left).
    virtual void Draw(QPainter& painter, const ViewTransform& view, QPoint origin) const = 0;
    // While the overlay is shown the picture appears bare beneath it: no
    // outlines, no selection, no tool strokes (they come back with the map).
    virtual bool HidesMap() const { return true; }
};

}  // namespace quorvel
