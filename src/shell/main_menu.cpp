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

// An item on the desktop's own key for its command, with the keys Quorvel has
// always had kept beside it where the desktop's differ, so that no habit
// breaks. The first key is the one the menu shows.
QAction* StandardItem(QMenu* menu, const char* name, const char* caption, QKeySequence::StandardKey standard,
                      std::initializer_list<QKeySequence> todays) {
    QAction* action = Item(menu, name, caption);
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : todays)
        if (!keys.contains(key)) keys.append(key);
    action->setShortcuts(keys);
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
    m.newMapAction = StandardItem(m.fileMenu, "newMapAction", "&New Map", QKeySequence::New, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    m.openMapAction = StandardItem(m.fileMenu, "openMapAction", "&Open Map...", QKeySequence::Open,
                                   {QKeySequence(Qt::CTRL | Qt::Key_O)});
    m.openRecentMenu = m.fileMenu->addMenu("Open &Recent");
    m.openRecentMenu->setObjectName("openRecentMenu");
    m.openRecentMenu->setEnabled(false);
    m.saveMapAction = StandardItem(m.fileMenu, "saveMapAction", "&Save Map", QKeySequence::Save,
                                   {QKeySequence(Qt::CTRL | Qt::Key_S)});
    m.saveMapAsAction =
        StandardItem(m.fileMenu, "saveMapAsAction", "Save Map &As...", QKeySequence::SaveAs,
                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    m.closeMapAction = StandardItem(m.fileMenu, "closeMapAction", "C&lose Map", QKeySequence::Close,
                                    {QKeySequence(Qt::CTRL | Qt::Key_W)});
    m.fileMenu->addSeparator();
    m.exitAction = StandardItem(m.fileMenu, "exitAction", "E&xit", QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

void BuildEditMenu(QMenuBar* bar, MainMenuItems& m) {
    m.editMenu = Menu(bar, "editMenu", "&Edit");
    // The captions name the step: the window sets them as the history moves.
    m.undoAction = StandardItem(m.editMenu, "undoAction", "&Undo", QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m.redoAction = StandardItem(m.editMenu, "redoAction", "&Redo", QKeySequence::Redo,
                                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m.undoAction->setEnabled(false);
    m.redoAction->setEnabled(false);
    m.editMenu->addSeparator();
    m.cutAction = StandardItem(m.editMenu, "cutAction", "Cu&t", QKeySequence::Cut, {QKeySequence(Qt::CTRL | Qt::Key_X)});
    m.copyAction = StandardItem(m.editMenu, "copyAction", "&Copy", QKeySequence::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)});
    m.pasteAction = StandardItem(m.editMenu, "pasteAction", "&Paste", QKeySequence::Paste, {QKeySequence(Qt::CTRL | Qt::Key_V)});
    m.deleteAction = StandardItem(m.editMenu, "deleteAction", "&Delete", QKeySequence::Delete,
                                  {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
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
    m.zoomInAction = StandardItem(m.viewMenu, "zoomInAction", "Zoom &In", QKeySequence::ZoomIn,
                                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m.zoomOutAction = StandardItem(m.viewMenu, "zoomOutAction", "Zoom &Out", QKeySequence::ZoomOut,
                                   {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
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
    m.sourceAction = bar->addAction("S&ource");  // Alt+S is the HotSpot URL field's
    m.sourceAction->setObjectName("sourceAction");
    m.checkMenu = Menu(bar, "checkMenu", "&Check");
    BuildToolsMenu(bar, m);
    BuildHelpMenu(bar, m);
    return m;
}

}  // namespace quorvel
