/*
 * Carries flags worked out elsewhere over to the enabled and checked states of buttons, fields and
 * menu items; no rule is decided here. The idle pass serves the window's controls and the Source
 * command, and the menus have functions of their own. Only the idle pass changes text, when
 * nothing is selected.
 */
#include "shell/control_states.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "shell/url_field.h"

namespace quorvel {

void ApplyIdleEnabling(const MainWindowControls& c, const MainMenuItems& menu, const IdleEnabling& rule) {
    // Through the URL field's setter, so that the bytes it remembers are those
    // of the empty text and never of a URL no longer shown.
    if (rule.emptyHotSpotUrlField && !c.hotSpotUrlField->text().isEmpty()) SetUrlFieldText(c.hotSpotUrlField, "");
    // The alt text belongs to the selected HotSpot too, so it goes with the URL. Testing for text
    // first spares setting an empty field again on every idle pass.
    if (rule.emptyHotSpotUrlField && !c.altTextField->text().isEmpty()) SetUrlFieldText(c.altTextField, "");
    c.pasteButton->setEnabled(rule.paste);
    for (QWidget* w : std::initializer_list<QWidget*>{c.cutButton, c.copyButton, c.bringToFrontButton, c.sendToBackButton, c.hotSpotUrlField, c.hotSpotUrlListButton, c.altTextField})
        w->setEnabled(rule.selectionCommands);
    c.newMapButton->setEnabled(rule.pictureCommands);
    c.openMapButton->setEnabled(rule.pictureCommands);
    for (QWidget* w : std::initializer_list<QWidget*>{c.defaultUrlField, c.defaultUrlListButton}) w->setEnabled(rule.mapCommands);
    c.saveMapButton->setEnabled(rule.saveMap);
    for (QToolButton* tool : c.toolButtons()) tool->setEnabled(rule.mapCommands);
    menu.sourceAction->setEnabled(rule.mapCommands);
}

void ApplyFileMenuEnabling(const MainMenuItems& m, const FileMenuEnabling& rule) {
    // No flag of the rule covers Open Image and Exit, so they are set without a condition.
    m.openImageAction->setEnabled(true);
    m.newMapAction->setEnabled(rule.newMap);
    m.openMapAction->setEnabled(rule.openMap);
    m.saveMapAction->setEnabled(rule.saveMap);
    m.saveMapAsAction->setEnabled(rule.saveMapAs);
    m.closeMapAction->setEnabled(rule.closeMap);
    m.exitAction->setEnabled(true);
}

void ApplyEditMenuEnabling(const MainMenuItems& m, const EditMenuEnabling& rule) {
    m.cutAction->setEnabled(rule.cut);
    m.copyAction->setEnabled(rule.copy);
    m.pasteAction->setEnabled(rule.paste);
    m.deleteAction->setEnabled(rule.del);
    m.bringToFrontAction->setEnabled(rule.bringToFront);
    m.sendToBackAction->setEnabled(rule.sendToBack);
}

void ApplyToolsMenuState(const MainMenuItems& m, bool toolsAvailable, bool showHints) {
    // setChecked sends toggled but not triggered, so showing the state does not run a handler of
    // the user's choice connected to triggered.
    m.showHintsAction->setChecked(showHints);
    for (QAction* item : m.toolActions()) item->setEnabled(toolsAvailable);
}

// `tool` is an index from 0 into both lists, which must keep the tools in the same order: 2 checks
// the third menu item, unchecks the others and presses the third button.
void ShowChosenTool(const MainWindowControls& c, const MainMenuItems& m, int tool) {
    const auto items = m.toolActions();
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->setChecked(static_cast<int>(i) == tool);
    c.toolButtons().at(static_cast<std::size_t>(tool))->setChecked(true);
}

}  // namespace quorvel
