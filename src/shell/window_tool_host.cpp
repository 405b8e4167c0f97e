#include "shell/window_tool_host.h"

#include <QLineEdit>
#include <QString>
#include <QTimer>

#include "editing/map_canvas.h"
#include "shell/main_window.h"

namespace quorvel {

// The tools redraw at once as a gesture goes on: their feedback is drawn on
// the buffer just rebuilt.
void WindowToolHost::RebuildBuffer() {
    window_.RebuildBuffer();
    if (!redrawn_) QTimer::singleShot(0, &window_, [this] { redrawn_ = false; });
    redrawn_ = true;
}

void WindowToolHost::ReturnToMoveEditTool() { window_.onMoveEditTool(); }

// Through the window's own setter, so that the field remembers the URL's bytes
// and its change handler stores them.
void WindowToolHost::SetHotSpotUrlText(const std::string& text) { window_.SetHotSpotUrlText(text); }

// The Alt Text field belongs to the selected HotSpot as its URL field does.
void WindowToolHost::EnableHotSpotUrlField() {
    window_.Controls().hotSpotUrlField->setEnabled(true);
    window_.Controls().altTextField->setEnabled(true);
}

void WindowToolHost::FocusHotSpotUrlField() { window_.Controls().hotSpotUrlField->setFocus(Qt::OtherFocusReason); }

// A change the tools have just drawn needs no second redraw when it joins
// the history.
void WindowToolHost::RecordChange(MapChange change) {
    window_.RecordChangeDrawnAlready(change, redrawn_);
    redrawn_ = false;
}

// The drawing area keeps the picture as opaque 32-bit pixels (Format_RGB32).
PixelView WindowToolHost::PicturePixels() const {
    const QImage& picture = window_.Controls().canvas->Picture();
    if (picture.isNull() || picture.format() != QImage::Format_RGB32) return {};
    return {reinterpret_cast<const std::uint32_t*>(picture.constBits()), picture.width(), picture.height(),
            picture.bytesPerLine() / 4};
}

void WindowToolHost::ShowLimitMessage(const std::string& text) {
    window_.Prompts().ShowError(QString::fromStdString(text));
}

}  // namespace quorvel
