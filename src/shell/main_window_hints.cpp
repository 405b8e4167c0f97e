// The main window's hints, About box, help commands and what it keeps in the
// profile (the hints setting, the recent maps, the window's layout).
#include "platform/help_book.h"
#include "platform/help_viewer.h"
#include "platform/profile_setting.h"
#include "platform/recent_maps.h"
#include "platform/trace_setting.h"
#include "shell/trace_options_bar.h"
#include "shell/about_dialog.h"
#include "shell/grid_commands.h"
#include "shell/hint_dialog.h"
#include "shell/main_window.h"
#include "shell/zoom_commands.h"

namespace quorvel {

AboutDialog* MainWindow::aboutDialog() {
    if (!aboutDialog_) aboutDialog_ = new AboutDialog(this);
    return aboutDialog_;
}

// Even with hints on, nothing shows a hint before the user chooses a tool (New
// Map after the start-up picture chooses Move/Edit without one), so the hints
// window is made then. It opens at the top-left corner of the screen and keeps
// the place the user gives it from then on.
HintWindow* MainWindow::hintWindow() {
    if (!hintWindow_) {
        hintWindow_ = new HintWindow(this);
        hintWindow_->PlaceAtTopLeft();
        // Hints stay off until the user turns them on again with Show Hints.
        connect(hintWindow_, &HintWindow::noMoreHints, this, [this] { ShowHints = false; });
    }
    return hintWindow_;
}

// A profile that cannot be read leaves hints on and no recent maps; the user
// is told why, once for the one file.
void MainWindow::ReadProfile() {
    const HintsProfileRead hints = ::quorvel::ReadHintsSetting();
    ShowHints = hints.showHints;
    RecentMapsRead recent = ReadRecentMaps();
    recentMaps_ = std::move(recent.maps);
    RebuildRecentMenu();
    const TraceSettingRead trace = ReadTraceSetting();
    traceOptions_->SetSettings(trace.settings);
    tools_->SetTraceSettings(trace.settings);
    QString error = hints.error.isEmpty() ? recent.error : hints.error;
    if (error.isEmpty()) error = trace.error;
    if (const QString gridError = grid_->ReadProfile(); error.isEmpty()) error = gridError;
    if (!error.isEmpty()) prompts_->ShowError(error);
}

// The window closes all the same: the settings are only a convenience, and
// keeping the editor open for them would leave the user no way out.
void MainWindow::WriteProfile() {
    const QString hintsError = ::quorvel::WriteHintsSetting(ShowHints);
    const QString layoutError = ::quorvel::WriteWindowLayout(WindowLayout{saveGeometry(), saveState(), zoom_->ZoomFactor()});
    const QString traceError = ::quorvel::WriteTraceSetting(tools_->GetTraceSettings());
    QString error = hintsError.isEmpty() ? layoutError : hintsError;
    if (error.isEmpty()) error = traceError;
    if (const QString gridError = grid_->WriteProfile(); error.isEmpty()) error = gridError;
    if (!error.isEmpty()) prompts_->ShowError(error);
}

// The hints window comes to the front, but the keyboard stays with the editor:
// after a rectangle or a circle is drawn the HotSpot URL field has the focus
// for the URL the user types next, and the return to Move/Edit that follows
// shows a hint page.
void MainWindow::ShowToolHint(int tool) {
    if (!ShowHints) return;
    const bool editorActive = isActiveWindow();
    hintWindow()->ShowPage(tool);
    if (editorActive) activateWindow();
}

// The profile is written only when the window closes.
void MainWindow::onToggleHints() { ShowHints = !ShowHints; }

void MainWindow::onHelpContents() { ShowHelpTopic(kHelpContents); }

void MainWindow::onLicenseAgreement() { ShowHelpTopic(kHelpLicense); }

void MainWindow::onAbout() { aboutDialog()->exec(); }

}  // namespace quorvel
