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
    m.File1 = Menu(bar, "File1", "&File");
    m.OpenImage1 = Item(m.File1, "OpenImage1", "Open &Image...");
    m.File1->addSeparator();  // OpenGraphic1
    m.NewMap1 = Item(m.File1, "NewMap1", "&New Map");
    m.OpenMap1 = Item(m.File1, "OpenMap1", "&Open Map...");
    m.SaveMap1 = Item(m.File1, "SaveMap1", "&Save Map");
    m.SaveMapAs1 = Item(m.File1, "SaveMapAs1", "Save Map &As...");
    m.C1 = Item(m.File1, "C1", "C&lose Map");
    m.File1->addSeparator();  // N4
    m.Exit1 = Item(m.File1, "Exit1", "E&xit");
}

void BuildEditMenu(QMenuBar* bar, MainMenuItems& m) {
    m.Edit1 = Menu(bar, "Edit1", "&Edit");
    m.Cut1 = Item(m.Edit1, "Cut1", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
    m.Copy1 = Item(m.Edit1, "Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    m.Paste1 = Item(m.Edit1, "Paste1", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    m.Delete1 = Item(m.Edit1, "Delete1", "&Delete", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    m.Edit1->addSeparator();  // N3
    m.Bringto1 = Item(m.Edit1, "Bringto1", "Bring to &Front", QKeySequence(Qt::CTRL | Qt::Key_F));
    m.SendtoBack1 = Item(m.Edit1, "SendtoBack1", "Send to &Back", QKeySequence(Qt::CTRL | Qt::Key_B));
}

void BuildToolsMenu(QMenuBar* bar, MainMenuItems& m) {
    m.Tools1 = Menu(bar, "Tools1", "&Tools");
    m.MoveEdit1 = CheckItem(m.Tools1, "MoveEdit1", "&Move/Edit", true);
    m.Tools1->addSeparator();  // N5
    m.Polygon1 = CheckItem(m.Tools1, "Polygon1", "&Polygon", false);
    m.Rectangle1 = CheckItem(m.Tools1, "Rectangle1", "&Rectangle", false);
    m.Cirle1 = CheckItem(m.Tools1, "Cirle1", "&Circle", false);
    m.Tools1->addSeparator();  // N9
    m.AddPoints1 = CheckItem(m.Tools1, "AddPoints1", "&Add Points", false);
    m.RemovePoints1 = CheckItem(m.Tools1, "RemovePoints1", "R&emove Points", false);
    m.Tools1->addSeparator();  // N1
    m.ShowHints1 = CheckItem(m.Tools1, "ShowHints1", "&Show Hints", true);
}

void BuildHelpMenu(QMenuBar* bar, MainMenuItems& m) {
    m.Help = Menu(bar, "Help", "&Help");
    m.Content1 = Item(m.Help, "Content1", "&Contents");
    m.LicenseAgreement1 = Item(m.Help, "LicenseAgreement1", "&License Agreement");
    m.Help->addSeparator();  // N8
    m.About1 = Item(m.Help, "About1", "&About");
}

}  // namespace

MainMenuItems BuildMainMenu(QMenuBar* bar) {
    MainMenuItems m;
    BuildFileMenu(bar, m);
    BuildEditMenu(bar, m);
    m.Source1 = bar->addAction("&Source");
    m.Source1->setObjectName("Source1");
    BuildToolsMenu(bar, m);
    BuildHelpMenu(bar, m);
    return m;
}

}  // namespace quorvel
