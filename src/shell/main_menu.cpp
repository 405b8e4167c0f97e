/*
 * Fills an empty or existing menu bar with the editor's menus and hands back pointers to the menus
 * and actions, so that the caller can connect them and change their state. Nothing here connects a
 * command: an item gets a caption, an object name, its keys and its starting state. One builder
 * runs per larger menu and writes its pointers into a shared MainMenuItems, while small helpers
 * create the entries. Entries appear in the order the calls run, so moving a call moves the entry.
 * Captions are translated once, while the menus are built, so translators have to be installed
 * before that.
 */
#include "shell/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {
namespace {

// The captions below are marked for lupdate and translated here.
QString Translated(const char* caption) { return QCoreApplication::translate("MainMenu", caption); }

// The caption must be a literal marked with the "MainMenu" context, the one Translated() looks it
// up under; another context would leave it in the source language. The menu is the parent of the
// action and deletes it, so the pointer returned is not the caller's to delete.
QAction* Item(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(Translated(caption));
    action->setObjectName(name);
    // Without a shortcut argument the sequence is empty, which leaves the action without a key.
    action->setShortcut(shortcut);
    return action;
}

// An item on the desktop's own key for its command, with the keys Quorvel has
// always had kept beside it where the desktop's differ, so that no habit
// breaks. The first key is the one the menu shows.
QAction* StandardItem(QMenu* menu, const char* name, const char* caption, QKeySequence::StandardKey standard,
                      std::initializer_list<QKeySequence> todays) {
    // Made without a key, because setShortcuts below replaces the whole list anyway.
    QAction* action = Item(menu, name, caption);
    // The list depends on the platform and can be empty for a command; then the keys in `todays`
    // are the only ones, and the first of them is shown.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : todays)
        if (!keys.contains(key)) keys.append(key);
    // The desktop's keys stay in front and only missing ones are added. For Redo, a desktop list
    // of Ctrl+Y alone becomes Ctrl+Y, Ctrl+Shift+Z: the loop appends the second key and skips the
    // Ctrl+Y already there.
    action->setShortcuts(keys);
    return action;
}

// CheckItem takes no shortcut; a caller that wants one sets it on the action returned.
QAction* CheckItem(QMenu* menu, const char* name, const char* caption, bool checked) {
    QAction* action = Item(menu, name, caption);
    action->setCheckable(true);
    // The action is new and has no connections yet, so a starting state of true reaches no handler
    // of the caller. Code that connects to it later has to read the state itself.
    action->setChecked(checked);
    return action;
}

// For menus directly on the bar, which owns them. A submenu has to be added through its parent
// menu instead, as Open Recent is.
QMenu* Menu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(Translated(caption));
    menu->setObjectName(name);
    return menu;
}

void BuildFileMenu(QMenuBar* bar, MainMenuItems& m) {
    m.fileMenu = Menu(bar, "fileMenu", QT_TRANSLATE_NOOP("MainMenu", "&File"));
    // Shift keeps this key apart from Ctrl+O, which Open Map uses. Two enabled actions on one key
    // in the same window are ambiguous to Qt, and neither is triggered.
    m.openImageAction = Item(m.fileMenu, "openImageAction", QT_TRANSLATE_NOOP("MainMenu", "Open &Image..."),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    m.fileMenu->addSeparator();
    m.newMapAction = StandardItem(m.fileMenu, "newMapAction", QT_TRANSLATE_NOOP("MainMenu", "&New Map"),
                                  QKeySequence::New, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    m.openMapAction = StandardItem(m.fileMenu, "openMapAction", QT_TRANSLATE_NOOP("MainMenu", "&Open Map..."),
                                   QKeySequence::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    m.openRecentMenu = m.fileMenu->addMenu(Translated(QT_TRANSLATE_NOOP("MainMenu", "Open &Recent")));
    m.openRecentMenu->setObjectName("openRecentMenu");
    // The submenu is created with no entries, so it starts greyed out.
    m.openRecentMenu->setEnabled(false);
    m.saveMapAction = StandardItem(m.fileMenu, "saveMapAction", QT_TRANSLATE_NOOP("MainMenu", "&Save Map"),
                                   QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    m.saveMapAsAction = StandardItem(m.fileMenu, "saveMapAsAction", QT_TRANSLATE_NOOP("MainMenu", "Save Map &As..."),
                                     QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    m.closeMapAction = StandardItem(m.fileMenu, "closeMapAction", QT_TRANSLATE_NOOP("MainMenu", "C&lose Map"),
                                    QKeySequence::Close, {QKeySequence(Qt::CTRL | Qt::Key_W)});
    m.fileMenu->addSeparator();
    m.exitAction = StandardItem(m.fileMenu, "exitAction", QT_TRANSLATE_NOOP("MainMenu", "E&xit"), QKeySequence::Quit,
                                {QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

void BuildEditMenu(QMenuBar* bar, MainMenuItems& m) {
    m.editMenu = Menu(bar, "editMenu", QT_TRANSLATE_NOOP("MainMenu", "&Edit"));
    // The captions name the step: the window sets them as the history moves.
    m.undoAction = StandardItem(m.editMenu, "undoAction", QT_TRANSLATE_NOOP("MainMenu", "&Undo"), QKeySequence::Undo,
                                {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m.redoAction = StandardItem(m.editMenu, "redoAction", QT_TRANSLATE_NOOP("MainMenu", "&Redo"), QKeySequence::Redo,
                                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // A disabled action does not answer its shortcuts either, so the undo and redo keys do nothing
    // through these items until they are enabled.
    m.undoAction->setEnabled(false);
    m.redoAction->setEnabled(false);
    m.editMenu->addSeparator();
    m.cutAction = StandardItem(m.editMenu, "cutAction", QT_TRANSLATE_NOOP("MainMenu", "Cu&t"), QKeySequence::Cut,
                               {QKeySequence(Qt::CTRL | Qt::Key_X)});
    m.copyAction = StandardItem(m.editMenu, "copyAction", QT_TRANSLATE_NOOP("MainMenu", "&Copy"), QKeySequence::Copy,
                                {QKeySequence(Qt::CTRL | Qt::Key_C)});
    m.pasteAction = StandardItem(m.editMenu, "pasteAction", QT_TRANSLATE_NOOP("MainMenu", "&Paste"),
                                 QKeySequence::Paste, {QKeySequence(Qt::CTRL | Qt::Key_V)});
    // Where the desktop's key is plain Delete, the list becomes Delete, then Ctrl+Delete, and the
    // menu shows Delete.
    m.deleteAction = StandardItem(m.editMenu, "deleteAction", QT_TRANSLATE_NOOP("MainMenu", "&Delete"),
                                  QKeySequence::Delete, {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
    m.editMenu->addSeparator();
    m.selectAllAction = Item(m.editMenu, "selectAllAction", QT_TRANSLATE_NOOP("MainMenu", "Select &All"),
                             QKeySequence(Qt::CTRL | Qt::Key_A));
    m.deselectAction = Item(m.editMenu, "deselectAction", QT_TRANSLATE_NOOP("MainMenu", "Dese&lect"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    m.editMenu->addSeparator();
    m.bringToFrontAction = Item(m.editMenu, "bringToFrontAction", QT_TRANSLATE_NOOP("MainMenu", "Bring to &Front"),
                                QKeySequence(Qt::CTRL | Qt::Key_F));
    m.sendToBackAction = Item(m.editMenu, "sendToBackAction", QT_TRANSLATE_NOOP("MainMenu", "Send to &Back"),
                              QKeySequence(Qt::CTRL | Qt::Key_B));
    m.bringForwardOneAction = Item(m.editMenu, "bringForwardOneAction",
                                   QT_TRANSLATE_NOOP("MainMenu", "Br&ing Forward One"),
                                   QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    m.sendBackwardOneAction = Item(m.editMenu, "sendBackwardOneAction",
                                   QT_TRANSLATE_NOOP("MainMenu", "Send Bac&kward One"),
                                   QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    m.editMenu->addSeparator();
    m.scaleMapAction = Item(m.editMenu, "scaleMapAction", QT_TRANSLATE_NOOP("MainMenu", "Scale &Map..."));
    m.editMenu->addSeparator();
    // In the English captions of this menu no two items share an access letter, which explains
    // letters in the middle of a word. Select All has A, so this item takes E; Paste has P, so Map
    // Properties takes O. Qt would only step between items that share a letter.
    m.areaPropertiesAction =
        Item(m.editMenu, "areaPropertiesAction", QT_TRANSLATE_NOOP("MainMenu", "Ar&ea Properties..."));
    m.mapPropertiesAction =
        Item(m.editMenu, "mapPropertiesAction", QT_TRANSLATE_NOOP("MainMenu", "Map Pr&operties..."));
}

// The zoom of the drawing area. Zoom In answers Ctrl+= as well, the same key
// as Ctrl++ without Shift on most keyboards.
void BuildViewMenu(QMenuBar* bar, MainMenuItems& m) {
    m.viewMenu = Menu(bar, "viewMenu", QT_TRANSLATE_NOOP("MainMenu", "&View"));
    m.zoomInAction =
        StandardItem(m.viewMenu, "zoomInAction", QT_TRANSLATE_NOOP("MainMenu", "Zoom &In"), QKeySequence::ZoomIn,
                     {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m.zoomOutAction = StandardItem(m.viewMenu, "zoomOutAction", QT_TRANSLATE_NOOP("MainMenu", "Zoom &Out"),
                                   QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    m.actualSizeAction = Item(m.viewMenu, "actualSizeAction", QT_TRANSLATE_NOOP("MainMenu", "&Actual Size"),
                              QKeySequence(Qt::CTRL | Qt::Key_0));
    m.fitInWindowAction = Item(m.viewMenu, "fitInWindowAction", QT_TRANSLATE_NOOP("MainMenu", "&Fit in Window"));
    m.viewMenu->addSeparator();
    m.gridAction = Item(m.viewMenu, "gridAction", QT_TRANSLATE_NOOP("MainMenu", "&Grid..."));
    m.snapToGridAction = CheckItem(m.viewMenu, "snapToGridAction", QT_TRANSLATE_NOOP("MainMenu", "&Snap to Grid"), false);
    m.snapToHotSpotsAction =
        CheckItem(m.viewMenu, "snapToHotSpotsAction", QT_TRANSLATE_NOOP("MainMenu", "Snap to &HotSpots"), false);
    m.viewMenu->addSeparator();
    // The starting value sets just the check mark; showing or hiding the panel is not done here.
    m.hotSpotListAction =
        CheckItem(m.viewMenu, "hotSpotListAction", QT_TRANSLATE_NOOP("MainMenu", "HotSpot &List"), true);
    m.checkFindingsAction =
        CheckItem(m.viewMenu, "checkFindingsAction", QT_TRANSLATE_NOOP("MainMenu", "Check &Findings"), false);
    m.viewMenu->addSeparator();
    m.testMapAction = CheckItem(m.viewMenu, "testMapAction", QT_TRANSLATE_NOOP("MainMenu", "&Test Map"), false);
    // Differs only by Shift from Trace Region's Ctrl+T in the Tools menu, so a change to either
    // key must keep the two distinct.
    m.testMapAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
}

void BuildToolsMenu(QMenuBar* bar, MainMenuItems& m) {
    m.toolsMenu = Menu(bar, "toolsMenu", QT_TRANSLATE_NOOP("MainMenu", "&Tools"));
    // The one drawing tool that starts checked. The tools are made without a QActionGroup, so
    // checking another one does not by itself uncheck this one.
    m.moveEditAction = CheckItem(m.toolsMenu, "moveEditAction", QT_TRANSLATE_NOOP("MainMenu", "&Move/Edit"), true);
    m.toolsMenu->addSeparator();
    m.polygonAction = CheckItem(m.toolsMenu, "polygonAction", QT_TRANSLATE_NOOP("MainMenu", "&Polygon"), false);
    m.rectangleAction = CheckItem(m.toolsMenu, "rectangleAction", QT_TRANSLATE_NOOP("MainMenu", "&Rectangle"), false);
    m.circleAction = CheckItem(m.toolsMenu, "circleAction", QT_TRANSLATE_NOOP("MainMenu", "&Circle"), false);
    m.toolsMenu->addSeparator();
    m.addPointsAction = CheckItem(m.toolsMenu, "addPointsAction", QT_TRANSLATE_NOOP("MainMenu", "&Add Points"), false);
    m.removePointsAction =
        CheckItem(m.toolsMenu, "removePointsAction", QT_TRANSLATE_NOOP("MainMenu", "R&emove Points"), false);
    m.toolsMenu->addSeparator();
    m.traceAction = CheckItem(m.toolsMenu, "traceAction", QT_TRANSLATE_NOOP("MainMenu", "&Trace Region"), false);
    m.traceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m.toolsMenu->addSeparator();
    // A separate switch, not a tool: it starts checked alongside Move/Edit.
    m.showHintsAction = CheckItem(m.toolsMenu, "showHintsAction", QT_TRANSLATE_NOOP("MainMenu", "&Show Hints"), true);
}

void BuildHelpMenu(QMenuBar* bar, MainMenuItems& m) {
    m.helpMenu = Menu(bar, "helpMenu", QT_TRANSLATE_NOOP("MainMenu", "&Help"));
    m.contentsAction = Item(m.helpMenu, "contentsAction", QT_TRANSLATE_NOOP("MainMenu", "&Contents"));
    m.licenseAgreementAction =
        Item(m.helpMenu, "licenseAgreementAction", QT_TRANSLATE_NOOP("MainMenu", "&License Agreement"));
    m.helpMenu->addSeparator();
    m.aboutAction = Item(m.helpMenu, "aboutAction", QT_TRANSLATE_NOOP("MainMenu", "&About"));
}

}  // namespace

// The result is a plain set of pointers to objects the bar and its menus own, so they are valid
// only while those live. The calls run in the order the bar shows: File, Edit, View, Source,
// Check, Tools, Help.
MainMenuItems BuildMainMenu(QMenuBar* bar) {
    MainMenuItems m;
    BuildFileMenu(bar, m);
    BuildEditMenu(bar, m);
    BuildViewMenu(bar, m);
    // Alt+S is the HotSpot URL field's.
    m.sourceAction = bar->addAction(Translated(QT_TRANSLATE_NOOP("MainMenu", "S&ource")));
    // Source is an action directly on the bar with no menu below it, so choosing it triggers it at
    // once. Item() needs a QMenu, hence the name is set by hand.
    m.sourceAction->setObjectName("sourceAction");
    m.checkMenu = Menu(bar, "checkMenu", QT_TRANSLATE_NOOP("MainMenu", "&Check"));
    m.checkMapAction = Item(m.checkMenu, "checkMapAction", QT_TRANSLATE_NOOP("MainMenu", "Check &Map"));
    BuildToolsMenu(bar, m);
    BuildHelpMenu(bar, m);
    return m;
}

}  // namespace quorvel
