// MainMenu, the menu bar of the main window: File, Edit, View, the Source
// command, Check, Tools and Help, with the captions, shortcuts and check marks of the design.
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace quorvel {

struct MainMenuItems {
    QMenu* fileMenu = nullptr;
    QAction* openImageAction = nullptr;
    QAction* newMapAction = nullptr;
    QAction* openMapAction = nullptr;
    QMenu* openRecentMenu = nullptr;  // the maps opened or saved last
    QAction* saveMapAction = nullptr;
    QAction* saveMapAsAction = nullptr;
    QAction* closeMapAction = nullptr;  // Close Map
    QAction* exitAction = nullptr;

    QMenu* editMenu = nullptr;
    QAction* undoAction = nullptr;  // "Undo <step>", Ctrl+Z
    QAction* redoAction = nullptr;  // "Redo <step>", Ctrl+Shift+Z and Ctrl+Y
    QAction* cutAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* selectAllAction = nullptr;  // Ctrl+A, outside the text fields
    QAction* deselectAction = nullptr;   // Ctrl+Shift+A
    QAction* bringToFrontAction = nullptr;
    QAction* sendToBackAction = nullptr;
    QAction* bringForwardOneAction = nullptr;  // Ctrl+]
    QAction* sendBackwardOneAction = nullptr;  // Ctrl+[
    QAction* scaleMapAction = nullptr;
    QAction* areaPropertiesAction = nullptr;  // the current HotSpot's properties
    QAction* mapPropertiesAction = nullptr;   // the map's name, Default URL and picture

    QMenu* checkMenu = nullptr;
    QAction* checkMapAction = nullptr;  // checks the map, its findings in their panel

    QMenu* viewMenu = nullptr;
    QAction* zoomInAction = nullptr;       // Ctrl++ and Ctrl+=
    QAction* zoomOutAction = nullptr;      // Ctrl+-
    QAction* actualSizeAction = nullptr;   // Ctrl+0
    QAction* fitInWindowAction = nullptr;
    QAction* gridAction = nullptr;            // the Grid dialog: shown, size, lines or dots
    QAction* snapToGridAction = nullptr;      // checkable
    QAction* snapToHotSpotsAction = nullptr;  // checkable
    QAction* hotSpotListAction = nullptr;  // shows or hides the HotSpot list
    QAction* checkFindingsAction = nullptr;  // shows or hides the findings of the map check
    QAction* testMapAction = nullptr;  // test mode, checkable, Ctrl+Shift+T

    QAction* sourceAction = nullptr;  // a command on the menu bar itself

    QMenu* toolsMenu = nullptr;
    QAction* moveEditAction = nullptr;
    QAction* polygonAction = nullptr;
    QAction* rectangleAction = nullptr;
    QAction* circleAction = nullptr;
    QAction* addPointsAction = nullptr;
    QAction* removePointsAction = nullptr;
    QAction* traceAction = nullptr;  // Ctrl+T
    QAction* showHintsAction = nullptr;

    QMenu* helpMenu = nullptr;
    QAction* contentsAction = nullptr;
    QAction* licenseAgreementAction = nullptr;
    QAction* aboutAction = nullptr;

    // The tool items, for tools 0 to 6.
    std::array<QAction*, 7> toolActions() const {
        return {moveEditAction,  polygonAction,      rectangleAction, circleAction,
                addPointsAction, removePointsAction, traceAction};
    }
};

MainMenuItems BuildMainMenu(QMenuBar* bar);

}  // namespace quorvel
