// EditMenuCommands, the Edit menu's Cut, Copy, Paste, Delete, Bring to Front
// and Send to Back, by the menu, the tool bar and the keys: each runs on the
// whole selection when several HotSpots are selected (SetEditCommands) and on
// the selected one otherwise (the rules of edit_commands.h). It owns the
// window's clipboard: the HotSpots Paste puts in, the system clipboard's
// whenever it holds some, else the last ones this window copied.
#pragma once

#include <QObject>

#include <functional>

#include "editing/map_model.h"
#include "shell/edit_commands.h"

class QUndoCommand;

namespace quorvel {

class MapDocument;
class SetEditCommands;
class UserPrompts;
struct MainMenuItems;
struct MainWindowControls;

class EditMenuCommands : public QObject {
    Q_OBJECT
public:
    struct Host {
        MapDocument& document;
        UserPrompts& prompts;
        std::function<void()> finishGesture;           // puts back what a gesture holds
        std::function<void(QUndoCommand*)> applyStep;  // made, pushed and shown
        std::function<void(QUndoCommand*)> pushStep;   // made and pushed: a field's own typing
    };
    EditMenuCommands(QObject* parent, Host host, const MainMenuItems& menu, const MainWindowControls& controls);

    const HotSpotClipboard& Clipboard() const { return clipboard_; }
    // The commands on several HotSpots, which the URL fields, the nudge and
    // Scale Map ask first too.
    SetEditCommands& Several() { return *several_; }

    void onEditMenuOpening();
    void onCut();
    void onCopy();
    void onPaste();
    void onDelete();
    void onBringToFront();
    void onSendToBack();
    // The system clipboard's HotSpots, when it holds some, become the window's.
    void TakeClipboardHotSpot();

private:
    void RunEditCommand(EditOutcome (*command)(MapModel&, HotSpotClipboard&));

    Host host_;
    const MainMenuItems& menu_;
    HotSpotClipboard clipboard_;
    SetEditCommands* several_;
};

}  // namespace quorvel
