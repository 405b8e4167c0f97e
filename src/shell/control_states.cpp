#include "shell/control_states.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "shell/url_field.h"

namespace quorvel {

void ApplyIdleEnabling(const MainWindowControls& c, const MainMenuItems& menu, const IdleEnabling& rule) {
    // Through the URL field's setter, so that the bytes it remembers are those
    // of the empty text and never of a URL no longer shown.
    if (rule.emptyHotSpotUrlField && !c.Edit3->text().isEmpty()) SetUrlFieldText(c.Edit3, "");
    c.BitBtn8->setEnabled(rule.paste);
    for (QWidget* w : std::initializer_list<QWidget*>{c.BitBtn6, c.BitBtn7, c.BitBtn5, c.BitBtn9, c.Edit3, c.BitBtn14})
        w->setEnabled(rule.selectionCommands);
    c.BitBtn2->setEnabled(rule.pictureCommands);
    c.BitBtn3->setEnabled(rule.pictureCommands);
    for (QWidget* w : std::initializer_list<QWidget*>{c.BitBtn4, c.Edit2, c.BitBtn13}) w->setEnabled(rule.mapCommands);
    for (QToolButton* tool : c.SpeedButtons) tool->setEnabled(rule.mapCommands);
    menu.Source1->setEnabled(rule.mapCommands);
}

void ApplyFileMenuEnabling(const MainMenuItems& m, const FileMenuEnabling& rule) {
    m.OpenImage1->setEnabled(true);
    m.NewMap1->setEnabled(rule.newMap);
    m.OpenMap1->setEnabled(rule.openMap);
    m.SaveMap1->setEnabled(rule.saveMap);
    m.SaveMapAs1->setEnabled(rule.saveMapAs);
    m.C1->setEnabled(rule.closeMap);
    m.Exit1->setEnabled(true);
}

void ApplyEditMenuEnabling(const MainMenuItems& m, const EditMenuEnabling& rule) {
    m.Cut1->setEnabled(rule.cut);
    m.Copy1->setEnabled(rule.copy);
    m.Paste1->setEnabled(rule.paste);
    m.Delete1->setEnabled(rule.del);
    m.Bringto1->setEnabled(rule.bringToFront);
    m.SendtoBack1->setEnabled(rule.sendToBack);
}

void ApplyToolsMenuState(const MainMenuItems& m, bool toolsAvailable, bool showHints) {
    m.ShowHints1->setChecked(showHints);
    for (QAction* item : m.ToolItems()) item->setEnabled(toolsAvailable);
}

void ShowChosenTool(const MainWindowControls& c, const MainMenuItems& m, int tool) {
    const auto items = m.ToolItems();
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->setChecked(static_cast<int>(i) == tool);
    c.SpeedButtons.at(static_cast<std::size_t>(tool))->setChecked(true);
}

}  // namespace quorvel
