// What the main window keeps in the profile: the hints setting, the recent
// maps, the window's layout and zoom, the Trace tool's and the grid's settings.
#include "platform/profile_setting.h"
#include "platform/recent_maps.h"
#include "platform/trace_setting.h"
#include "shell/trace_options_bar.h"
#include "shell/grid_commands.h"
#include "shell/help_commands.h"
#include "shell/main_window.h"
#include "shell/zoom_commands.h"

namespace quorvel {

// A profile that cannot be read leaves hints on and no recent maps; the user
// is told why, once for the one file.
void MainWindow::ReadProfile() {
    const HintsProfileRead hints = ::quorvel::ReadHintsSetting();
    help_->ShowHints = hints.showHints;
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
    const QString hintsError = ::quorvel::WriteHintsSetting(help_->ShowHints);
    const QString layoutError = ::quorvel::WriteWindowLayout(WindowLayout{saveGeometry(), saveState(), zoom_->ZoomFactor()});
    const QString traceError = ::quorvel::WriteTraceSetting(tools_->GetTraceSettings());
    QString error = hintsError.isEmpty() ? layoutError : hintsError;
    if (error.isEmpty()) error = traceError;
    if (const QString gridError = grid_->WriteProfile(); error.isEmpty()) error = gridError;
    if (!error.isEmpty()) prompts_->ShowError(error);
}

}  // namespace quorvel
