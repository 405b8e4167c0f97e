// The main window as the mouse tools see it: repainting, the return to the
// Move/Edit tool, the HotSpot URL field (hotSpotUrlField) and the error box that tells
// why a gesture was refused.
#pragma once

#include <string>

#include "editing/tool_host.h"

namespace quorvel {

class MainWindow;

class WindowToolHost final : public ToolHost {
public:
    explicit WindowToolHost(MainWindow& window) : window_(window) {}

    void RebuildBuffer() override;
    void ReturnToMoveEditTool() override;
    void SetHotSpotUrlText(const std::string& text) override;
    void EnableHotSpotUrlField() override;
    void FocusHotSpotUrlField() override;
    void RecordChange(MapChange change) override;
    void ShowLimitMessage(const std::string& text) override;
    PixelView PicturePixels() const override;

private:
    MainWindow& window_;
    // The tools redrew the drawing area during the event being handled now:
    // the change they record next is on the screen already. Cleared when the
    // event is done, so it never reaches a later gesture.
    bool redrawn_ = false;
};

}  // namespace quorvel
