#include "platform/help_viewer.h"

#include <QApplication>
#include <QPointer>

#include "platform/help_window.h"

// Outside any namespace, as Qt's resource initialiser requires. The book lives in
// a static library, where the linker would otherwise drop it.
static void InitHelpBookResources() { Q_INIT_RESOURCE(help); }

namespace quorvel {
namespace {

QPointer<HelpWindow> g_window;

void DeleteHelpWindow() { delete g_window.data(); }

HelpWindow* HelpWindowInstance() {
    if (!g_window) {
        InitHelpBookResources();
        g_window = new HelpWindow;
        static const bool cleanupRegistered = [] {
            // Widgets must go before the application object does.
            qAddPostRoutine(DeleteHelpWindow);
            return true;
        }();
        (void)cleanupRegistered;
    }
    return g_window;
}

}  // namespace

void ShowHelpTopic(int contextNumber) {
    HelpWindow* window = HelpWindowInstance();
    // A modal dialog blocks every window but its own: help asked for from inside
    // one joins it, so the user can still scroll and follow links.
    window->setOwner(QApplication::activeModalWidget());
    window->showTopic(contextNumber);
    window->show();
    window->raise();
    window->activateWindow();
}

int CurrentHelpTopic() { return g_window ? g_window->currentTopic() : -1; }

HelpWindow* ExistingHelpWindow() { return g_window; }

}  // namespace quorvel
