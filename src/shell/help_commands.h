// HelpCommands, the Help menu and the tool hints: Contents, License
// Agreement, About, and the hints window that shows a page for each tool
// chosen while Show Hints is on. The About box and the hints window are made
// at their first use and stay for the whole run.
#pragma once

#include <QObject>

class QWidget;

namespace quorvel {

class AboutDialog;
class HintWindow;
struct MainMenuItems;

class HelpCommands : public QObject {
    Q_OBJECT
public:
    // `window` is the dialogs' parent and keeps the keyboard while a hint shows.
    HelpCommands(QWidget* window, const MainMenuItems& menu);

    // Whether choosing a tool shows the hints window; kept in the profile.
    bool ShowHints = false;
    AboutDialog* aboutDialog();
    HintWindow* hintWindow();
    void ShowToolHint(int tool);
    void onToggleHints();
    void onHelpContents();
    void onLicenseAgreement();
    void onAbout();

private:
    QWidget* window_;
    AboutDialog* aboutDialog_ = nullptr;
    HintWindow* hintWindow_ = nullptr;
};

}  // namespace quorvel
