#include "shell/window_file_host.h"

#include <QApplication>
#include <QCursor>
#include <QString>

#include "shell/main_window.h"

namespace quorvel {

// An hourglass still up when the window goes would outlive it.
WindowFileHost::~WindowFileHost() { SetHourglass(false); }

bool WindowFileHost::QuerySaveChanges() { return window_.QuerySaveChanges(); }

std::string WindowFileHost::ImageName() const { return window_.ImageName(); }

PictureSize WindowFileHost::ImageSize() const { return window_.ImageSize(); }

void WindowFileHost::RebuildBuffer() { window_.RebuildBuffer(); }

void WindowFileHost::ChooseMoveEditTool() { window_.onMoveEditTool(); }

// The commands name the text they have put into the map; the field shows the map's.
void WindowFileHost::SetDefaultUrlText(const std::string&) { window_.Document().AnnounceDefaultUrl(); }

void WindowFileHost::UpdateTitleBar() { window_.Document().AnnounceFile(); }

void WindowFileHost::ShowError(const std::string& text) { window_.Prompts().ShowError(QString::fromStdString(text)); }

void WindowFileHost::ShowWarning(const std::string& text) {
    window_.Prompts().ShowWarning(QString::fromStdString(text));
}

void WindowFileHost::MapFileSettled() { window_.RememberRecentMap(); }

// The commands pair every "on" with an "off"; the flag keeps a stray second
// call from unbalancing Qt's stack of override cursors.
void WindowFileHost::SetHourglass(bool on) {
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace quorvel
