// What the mouse tools need of the main window besides the map and the paint
// box: repainting, the return to the Move/Edit tool, the HotSpot URL field and
// a way to tell the user why a gesture was refused.
#pragma once

#include <string>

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
    // its change handler, which stores the text as the selected HotSpot's URL and
    // sets MapModified when a HotSpot is selected, and stores nothing otherwise.
    virtual void SetHotSpotUrlText(const std::string& text) = 0;
    virtual void EnableHotSpotUrlField() = 0;
    virtual void FocusHotSpotUrlField() = 0;

    // A gesture was refused at a capacity of the map; `text` says why.
    virtual void ShowLimitMessage(const std::string& text) = 0;
};

}  // namespace quorvel
