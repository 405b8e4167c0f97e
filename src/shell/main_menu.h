// MainMenu, the menu bar of the main window: File, Edit, the Source command,
// Tools and Help, with the captions, shortcuts and check marks of the design.
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace quorvel {

struct MainMenuItems {
    QMenu* File1 = nullptr;
    QAction* OpenImage1 = nullptr;
    QAction* NewMap1 = nullptr;
    QAction* OpenMap1 = nullptr;
    QAction* SaveMap1 = nullptr;
    QAction* SaveMapAs1 = nullptr;
    QAction* C1 = nullptr;  // Close Map
    QAction* Exit1 = nullptr;

    QMenu* Edit1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* Bringto1 = nullptr;
    QAction* SendtoBack1 = nullptr;

    QAction* Source1 = nullptr;  // a command on the menu bar itself

    QMenu* Tools1 = nullptr;
    QAction* MoveEdit1 = nullptr;
    QAction* Polygon1 = nullptr;
    QAction* Rectangle1 = nullptr;
    QAction* Cirle1 = nullptr;
    QAction* AddPoints1 = nullptr;
    QAction* RemovePoints1 = nullptr;
    QAction* ShowHints1 = nullptr;

    QMenu* Help = nullptr;
    QAction* Content1 = nullptr;
    QAction* LicenseAgreement1 = nullptr;
    QAction* About1 = nullptr;

    // The tool items, for tools 0 to 5.
    std::array<QAction*, 6> ToolItems() const {
        return {MoveEdit1, Polygon1, Rectangle1, Cirle1, AddPoints1, RemovePoints1};
    }
};

MainMenuItems BuildMainMenu(QMenuBar* bar);

}  // namespace quorvel
