/*
 * Keeps one copy of the grid settings and passes each change of it through Apply, which clamps it,
 * hands it to the canvas and the tools, and brings the two menu checks into line. The menu
 * toggles, the dialog and the profile read each build a full settings value and give it to Apply.
 */
#include "shell/grid_commands.h"

#include <QAction>
#include <QSignalBlocker>
#include <QWidget>

#include "editing/map_canvas.h"
#include "editing/tool_controller.h"
#include "platform/grid_setting.h"
#include "shell/grid_dialog.h"
#include "shell/main_menu.h"

namespace quorvel {

GridCommands::GridCommands(QWidget* window, MapCanvas& canvas, ToolController& tools, const MainMenuItems& menu)
    : QObject(window),
      window_(window),
      canvas_(canvas),
      tools_(tools),
      snapToGridAction_(menu.snapToGridAction),
      snapToHotSpotsAction_(menu.snapToHotSpotsAction) {
    setObjectName(QStringLiteral("gridCommands"));
    connect(menu.gridAction, &QAction::triggered, this, &GridCommands::onGrid);
    connect(snapToGridAction_, &QAction::toggled, this, [this](bool on) {
        GridSettings s = settings_;
        s.snapToGrid = on;
        Apply(s);
    });
    connect(snapToHotSpotsAction_, &QAction::toggled, this, [this](bool on) {
        GridSettings s = settings_;
        s.snapToHotSpots = on;
        Apply(s);
    });
    Apply(settings_);
}

void GridCommands::Apply(const GridSettings& settings) {
    settings_ = ClampedGridSettings(settings);
    canvas_.SetGrid(settings_);
    tools_.SetSnapping(settings_);
    // The checks follow without coming back here.
    const QSignalBlocker quietGrid(snapToGridAction_);
    const QSignalBlocker quietHotSpots(snapToHotSpotsAction_);
    // setChecked emits toggled when the state changes, and that handler calls Apply, so without
    // the blockers above this call would start a second Apply inside the first.
    snapToGridAction_->setChecked(settings_.snapToGrid);
    snapToHotSpotsAction_->setChecked(settings_.snapToHotSpots);
}

QString GridCommands::ReadProfile() {
    const GridSettingRead read = ReadGridSetting();
    Apply(read.settings);
    return read.error;
}

QString GridCommands::WriteProfile() const { return WriteGridSetting(settings_); }

GridDialog* GridCommands::gridDialog() {
    if (!dialog_) dialog_ = new GridDialog(window_);
    return dialog_;
}

void GridCommands::onGrid() {
    GridDialog* dialog = gridDialog();
    dialog->Prepare(settings_);
    // Chosen starts from the current settings, so the two snapping flags, which the dialog does
    // not show, come through unchanged. Cancel leaves everything as it was.
    if (dialog->exec() == QDialog::Accepted) Apply(dialog->Chosen(settings_));
}

}  // namespace quorvel
