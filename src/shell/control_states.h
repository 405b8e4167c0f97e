// What the controls of the main window show of the model: which are enabled
// (by the rules of command_rules.h) and which tool is chosen.
#pragma once

#include "shell/command_rules.h"
#include "shell/main_menu.h"
#include "shell/main_window_controls.h"

namespace quorvel {

// The enabling of the tool bar, the URL fields, the URL List buttons, the tool
// palette and the Source command, and the emptying of the HotSpot URL field.
void ApplyIdleEnabling(const MainWindowControls& controls, const MainMenuItems& menu, const IdleEnabling& rule);

void ApplyFileMenuEnabling(const MainMenuItems& menu, const FileMenuEnabling& rule);
void ApplyEditMenuEnabling(const MainMenuItems& menu, const EditMenuEnabling& rule);
void ApplyToolsMenuState(const MainMenuItems& menu, bool toolsAvailable, bool showHints);

// The tool's menu item checked and the other five unchecked; the tool's button
// down (the group releases the others).
void ShowChosenTool(const MainWindowControls& controls, const MainMenuItems& menu, int tool);

}  // namespace quorvel
