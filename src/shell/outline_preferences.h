// The window's side of the Preferences: the View menu's Preferences item opens
// the dialog; the outline colour chosen goes to the drawing area and into the
// profile at once, and comes from the profile when the window is made.
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace quorvel {

class MapCanvas;
class UserPrompts;

class OutlinePreferences : public QObject {
    Q_OBJECT
public:
    // Adds the item to `menu`; the dialog's parent is `window`. A profile that
    // cannot be read or written is told through `prompts` (a read error once
    // the event loop runs).
    OutlinePreferences(QWidget* window, MapCanvas& canvas, QMenu& menu, UserPrompts& prompts);

    QAction* Action() const { return action_; }
    // Opens the dialog (what the menu item does).
    void Open();

private:
    QWidget* window_;
    MapCanvas& canvas_;
    UserPrompts& prompts_;
    QAction* action_ = nullptr;
};

}  // namespace quorvel
