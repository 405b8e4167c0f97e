#include "shell/window_tool_host.h"

#include <QLineEdit>
#include <QString>

#include "shell/main_window.h"

namespace quorvel {

void WindowToolHost::RebuildBuffer() { window_.RebuildBuffer(); }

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

void WindowToolHost::RecordChange(MapChange change) { window_.RecordChange(change); }

void WindowToolHost::ShowLimitMessage(const std::string& text) {
    window_.Prompts().ShowError(QString::fromStdString(text));
}

}  // namespace quorvel
