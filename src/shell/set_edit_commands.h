// The Edit commands, the arrow keys and the two HotSpot text fields on a
// selection of several HotSpots, and Bring Forward One / Send Backward One on
// any selection: each command is one step of the window's history, made of
// the rules of editing/selection_edits.h. The window's handlers ask here
// first; a command that is not about several (a selection of one, a clipboard
// of one) is left to them and works as it always has.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editing/map_model.h"

class QAction;
class QUndoCommand;

namespace quorvel {

class IdleHook;
class ScaleMapDialog;
class UserPrompts;
struct MainMenuItems;
struct Restacking;

// What the commands need of the window.
struct SetEditCommandsHost {
    MapModel& doc;
    HotSpotClipboard& clipboard;  // the window's own
    UserPrompts& prompts;
    std::function<void()> finishGesture;           // puts back what a gesture holds
    std::function<void(QUndoCommand*)> applyStep;  // made, pushed and shown
    std::function<void(QUndoCommand*)> pushStep;   // made and pushed: a field's own typing
};

class SetEditCommands : public QObject {
    Q_OBJECT
public:
    SetEditCommands(QObject* parent, SetEditCommandsHost host, const MainMenuItems& menu);
    ~SetEditCommands() override;

    // True when the command was one on several, done (or refused) here.
    bool Cut();
    bool Copy();
    bool Delete();
    bool Paste();  // the window's clipboard holds several
    bool BringToFront();
    bool SendToBack();
    bool Nudge(int dx, int dy);

    // Scale Map with several selected: those alone, about the top left corner
    // of the box around them, one step; the dialog says so. False leaves the
    // command to the window (the whole map).
    bool ScaleSelection(ScaleMapDialog& dialog);

    // Any selection, one HotSpot or several.
    void BringForwardOne();
    void SendBackwardOne();

    // The HotSpot URL and Alt Text fields with several selected: the text they
    // show (the one all share, else empty), and the user's typing for them
    // all, one step per visit of the field. Nothing, and false, while fewer
    // than two are selected.
    std::optional<std::string> ShownUrl() const;
    std::optional<std::string> ShownAltText() const;
    bool UrlEdited(const std::string& text, bool showing, int visit);
    bool AltTextEdited(std::optional<std::string> alt, int visit);

private:
    bool Several() const;
    void CopySet();
    void RemoveSet(const QString& stepName);
    bool RestackSet(const std::optional<Restacking>& move, const QString& stepName);
    void Enable();

    SetEditCommandsHost host_;
    QPointer<QAction> bringForwardOne_;
    QPointer<QAction> sendBackwardOne_;
    std::unique_ptr<IdleHook> idleHook_;
};

}  // namespace quorvel
