// The View menu's grid and snapping in the main window: Grid... opens the Grid
// dialog, Snap to Grid and Snap to HotSpots are checked on and off; every
// change goes at once to the drawing area (the grid it draws) and to the tools
// (the points they snap). The settings are read from the profile at the first
// activation and written when the window closes, with the window's others.
#pragma once

#include <QObject>
#include <QString>

#include "editing/grid_settings.h"

class QAction;
class QWidget;

namespace quorvel {

class GridDialog;
class MapCanvas;
class ToolController;
struct MainMenuItems;

class GridCommands : public QObject {
    Q_OBJECT

public:
    // A child of `window`; the canvas, the tools and the menu's items live as
    // long as the window does.
    GridCommands(QWidget* window, MapCanvas& canvas, ToolController& tools, const MainMenuItems& menu);

    const GridSettings& Settings() const { return settings_; }
    void Apply(const GridSettings& settings);

    // Empty when the profile read or wrote well, else why not (the file named).
    QString ReadProfile();
    QString WriteProfile() const;

    // Made at its first use.
    GridDialog* gridDialog();
    void onGrid();

private:
    QWidget* window_;
    MapCanvas& canvas_;
    ToolController& tools_;
    QAction* snapToGridAction_;
    QAction* snapToHotSpotsAction_;
    GridDialog* dialog_ = nullptr;
    GridSettings settings_;
};

}  // namespace quorvel
