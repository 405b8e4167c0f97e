// What the mouse tools need of the main window besides the map and the paint
// box: repainting, the return to the Move/Edit tool, the HotSpot URL field, the
// record of every finished change, and a way to tell the user why a gesture was
// refused.
#pragma once

#include <string>

#include "editing/map_change.h"
#include "editing/pixel_view.h"

namespace quorvel {

class ToolHost {
public:
    virtual ~ToolHost() = default;

    // Recompose the drawing buffer from the picture and the model and repaint at
    // once; this also wipes every feedback stroke from the paint box.
    virtual void RebuildBuffer() = 0;
    // The Move/Edit tool's selection handler (onMoveEditTool): chooses tool 0,
    // with its button, menu check and hint page. It calls back SelectTool.
    virtual void ReturnToMoveEditTool() = 0;

    // The HotSpot URL field. Setting a text that differs from the field's runs
    // its change handler, which stores the text as the selected HotSpot's URL
    // when a HotSpot is selected, and stores nothing otherwise. The tools only
    // ever set the URL the HotSpot has, so this records no change.
    virtual void SetHotSpotUrlText(const std::string& text) = 0;
    virtual void EnableHotSpotUrlField() = 0;
    virtual void FocusHotSpotUrlField() = 0;

    // A gesture has finished a change of the map (made already): the host keeps
    // it as one step of the undo history, which also marks the map modified.
    virtual void RecordChange(MapChange change) = 0;

    // A gesture was refused at a capacity of the map; `text` says why.
    virtual void ShowLimitMessage(const std::string& text) = 0;

    // The picture's pixels, for the Trace tool; empty without a picture. They
    // stay valid until the picture changes.
    virtual PixelView PicturePixels() const { return {}; }
};

}  // namespace quorvel
