// Test mode wired into the main window: the parts of the window it needs.
#include <QFrame>
#include <QMenu>

#include "shell/main_window.h"
#include "shell/test_mode.h"

namespace quorvel {

TestMode* AttachTestMode(MainWindow& window) {
    const MainWindowControls& c = window.Controls();
    const MainMenuItems& m = window.Menu();
    TestModeParts parts;
    parts.window = &window;
    parts.canvas = c.canvas;
    parts.toggle = m.testMapAction;
    parts.editingWidgets = {c.toolBar, c.toolPalette, c.urlPanel};
    for (QAction* action : m.editMenu->actions()) {
        if (!action->isSeparator()) parts.editingActions.push_back(action);
    }
    for (QAction* action : m.toolActions()) parts.editingActions.push_back(action);
    parts.settleTools = [&window] { window.FinishPendingToolEdit(); };
    return new TestMode(window.Model(), std::move(parts), &window);
}

}  // namespace quorvel
