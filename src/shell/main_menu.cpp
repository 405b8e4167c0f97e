#include "shell/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {
namespace {

QAction* Item(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QAction* CheckItem(QMenu* menu, const char* name, const char* caption, bool checked) {
    QAction* action = Item(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QMenu* Menu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

void BuildFileMenu(QMenuBar* bar, MainMenuItems& m) {
    m.fileMenu = Menu(bar, "fileMenu", "&File");
    m.openImageAction =
        Item(m.fileMenu, "openImageAction", "Open &Image...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    m.fileMenu->addSeparator();
    m.newMapAction = Item(m.fileMenu, "newMapAction", "&New Map", QKeySequence(Qt::CTRL | Qt::Key_N));
    m.openMapAction = Item(m.fileMenu, "openMapAction", "&Open Map...", QKeySequence(Qt::CTRL | Qt::Key_O));
    m.openRecentMenu = m.fileMenu->addMenu("Open &Recent");
    m.openRecentMenu->setObjectName("openRecentMenu");
    m.openRecentMenu->setEnabled(false);
    m.saveMapAction = Item(m.fileMenu, "saveMapAction", "&Save Map", QKeySequence(Qt::CTRL | Qt::Key_S));
    m.saveMapAsAction =
        Item(m.fileMenu, "saveMapAsAction", "Save Map &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m.closeMapAction = Item(m.fileMenu, "closeMapAction", "C&lose Map", QKeySequence(Qt::CTRL | Qt::Key_W));
    m.fileMenu->addSeparator();
    m.exitAction = Item(m.fileMenu, "exitAction", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void BuildEditMenu(QMenuBar* bar, MainMenuItems& m) {
    m.editMenu = Menu(bar, "editMenu", "&Edit");
    // The captions name the step: the window sets them as the history moves.
    m.undoAction = Item(m.editMenu, "undoAction", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    m.redoAction = Item(m.editMenu, "redoAction", "&Redo");
    m.redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m.undoAction->setEnabled(false);
    m.redoAction->setEnabled(false);
    m.editMenu->addSeparator();
    m.cutAction = Item(m.editMenu, "cutAction", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
    m.copyAction = Item(m.editMenu, "copyAction", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    m.pasteAction = Item(m.editMenu, "pasteAction", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    m.deleteAction = Item(m.editMenu, "deleteAction", "&Delete", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    m.editMenu->addSeparator();
    m.bringToFrontAction = Item(m.editMenu, "bringToFrontAction", "Bring to &Front", QKeySequence(Qt::CTRL | Qt::Key_F));
    m.sendToBackAction = Item(m.editMenu, "sendToBackAction", "Send to &Back", QKeySequence(Qt::CTRL | Qt::Key_B));
    m.editMenu->addSeparator();
    m.scaleMapAction = Item(m.editMenu, "scaleMapAction", "Scale &Map...");
}

// The zoom of the drawing area. Zoom In answers Ctrl+= as well, the same key
// as Ctrl++ without Shift on most keyboards.
void BuildViewMenu(QMenuBar* bar, MainMenuItems& m) {
    m.viewMenu = Menu(bar, "viewMenu", "&View");
    m.zoomInAction = Item(m.viewMenu, "zoomInAction", "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Plus));
    m.zoomInAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m.zoomOutAction = Item(m.viewMenu, "zoomOutAction", "Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m.actualSizeAction = Item(m.viewMenu, "actualSizeAction", "&Actual Size", QKeySequence(Qt::CTRL | Qt::Key_0));
    m.fitInWindowAction = Item(m.viewMenu, "fitInWindowAction", "&Fit in Window");
    m.viewMenu->addSeparator();
    m.hotSpotListAction = CheckItem(m.viewMenu, "hotSpotListAction", "HotSpot &List", true);
}

void BuildToolsMenu(QMenuBar* bar, MainMenuItems& m) {
    m.toolsMenu = Menu(bar, "toolsMenu", "&Tools");
    m.moveEditAction = CheckItem(m.toolsMenu, "moveEditAction", "&Move/Edit", true);
    m.toolsMenu->addSeparator();
    m.polygonAction = CheckItem(m.toolsMenu, "polygonAction", "&Polygon", false);
    m.rectangleAction = CheckItem(m.toolsMenu, "rectangleAction", "&Rectangle", false);
    m.circleAction = CheckItem(m.toolsMenu, "circleAction", "&Circle", false);
    m.toolsMenu->addSeparator();
    m.addPointsAction = CheckItem(m.toolsMenu, "addPointsAction", "&Add Points", false);
    m.removePointsAction = CheckItem(m.toolsMenu, "removePointsAction", "R&emove Points", false);
    m.toolsMenu->addSeparator();
    m.traceAction = CheckItem(m.toolsMenu, "traceAction", "&Trace Region", false);
    m.traceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m.toolsMenu->addSeparator();
    m.showHintsAction = CheckItem(m.toolsMenu, "showHintsAction", "&Show Hints", true);
}

void BuildHelpMenu(QMenuBar* bar, MainMenuItems& m) {
    m.helpMenu = Menu(bar, "helpMenu", "&Help");
    m.contentsAction = Item(m.helpMenu, "contentsAction", "&Contents");
    m.licenseAgreementAction = Item(m.helpMenu, "licenseAgreementAction", "&License Agreement");
    m.helpMenu->addSeparator();
    m.aboutAction = Item(m.helpMenu, "aboutAction", "&About");
}

}  // namespace

MainMenuItems BuildMainMenu(QMenuBar* bar) {
    MainMenuItems m;
    BuildFileMenu(bar, m);
    BuildEditMenu(bar, m);
    BuildViewMenu(bar, m);
    m.sourceAction = bar->addAction("&Source");
    m.sourceAction->setObjectName("sourceAction");
    m.checkMenu = Menu(bar, "checkMenu", "&Check");
    BuildToolsMenu(bar, m);
    BuildHelpMenu(bar, m);
    return m;
}

}  // namespace quorvel
