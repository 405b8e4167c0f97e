#include "shell/help_commands.h"

#include <QAction>
#include <QWidget>

#include "platform/help_book.h"
#include "platform/help_viewer.h"
#include "shell/about_dialog.h"
#include "shell/hint_dialog.h"
#include "shell/main_menu.h"

namespace quorvel {

HelpCommands::HelpCommands(QWidget* window, const MainMenuItems& menu) : QObject(window), window_(window) {
    connect(menu.showHintsAction, &QAction::triggered, this, &HelpCommands::onToggleHints);
    connect(menu.contentsAction, &QAction::triggered, this, &HelpCommands::onHelpContents);
    connect(menu.licenseAgreementAction, &QAction::triggered, this, &HelpCommands::onLicenseAgreement);
    connect(menu.aboutAction, &QAction::triggered, this, &HelpCommands::onAbout);
}

AboutDialog* HelpCommands::aboutDialog() {
    if (!aboutDialog_) aboutDialog_ = new AboutDialog(window_);
    return aboutDialog_;
}

// Even with hints on, nothing shows a hint before the user chooses a tool (New
// Map after the start-up picture chooses Move/Edit without one), so the hints
// window is made then. It opens at the top-left corner of the screen and keeps
// the place the user gives it from then on.
HintWindow* HelpCommands::hintWindow() {
    if (!hintWindow_) {
        hintWindow_ = new HintWindow(window_);
        hintWindow_->PlaceAtTopLeft();
        // Hints stay off until the user turns them on again with Show Hints.
        connect(hintWindow_, &HintWindow::noMoreHints, this, [this] { ShowHints = false; });
    }
    return hintWindow_;
}

// The hints window comes to the front, but the keyboard stays with the editor:
// after a rectangle or a circle is drawn the HotSpot URL field has the focus
// for the URL the user types next, and the return to Move/Edit that follows
// shows a hint page.
void HelpCommands::ShowToolHint(int tool) {
    if (!ShowHints) return;
    const bool editorActive = window_->isActiveWindow();
    hintWindow()->ShowPage(tool);
    if (editorActive) window_->activateWindow();
}

// The profile is written only when the window closes.
void HelpCommands::onToggleHints() { ShowHints = !ShowHints; }

void HelpCommands::onHelpContents() { ShowHelpTopic(kHelpContents); }

void HelpCommands::onLicenseAgreement() { ShowHelpTopic(kHelpLicense); }

void HelpCommands::onAbout() { aboutDialog()->exec(); }

}  // namespace quorvel
