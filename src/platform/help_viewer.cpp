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

// A modal dialog blocks every window that is not its own. When help is asked for
// from inside one, the help window joins that dialog so the user can still
// scroll and follow links; otherwise it stands on its own beside the editor.
void AttachToModalDialog(HelpWindow* window) {
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == window || window->parentWidget() == owner) return;
    const QRect place = window->geometry();
    const bool placed = window->testAttribute(Qt::WA_Moved) || window->isVisible();
    window->setParent(owner, Qt::Window);
    if (placed) window->setGeometry(place);
}

}  // namespace

void ShowHelpTopic(int contextNumber) {
    HelpWindow* window = HelpWindowInstance();
    AttachToModalDialog(window);
    window->showTopic(contextNumber);
    window->show();
    window->raise();
    window->activateWindow();
}

int CurrentHelpTopic() { return g_window ? g_window->currentTopic() : -1; }

HelpWindow* ExistingHelpWindow() { return g_window; }

}  // namespace quorvel
