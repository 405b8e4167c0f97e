/*
 * Runs edit commands on a set of HotSpots by building undo commands and handing them to the
 * window's callbacks. Most entry points ask Several() first and return false when it fails, which
 * tells the caller to run its own version; true means that nothing is left to do, even after a
 * refusal. Where a gesture may be open, finishGesture comes before the selection and its entries
 * are read, because those entries become the undo data. Separately, Enable() keeps the two
 * one-step restacking items in line with the selection.
 */
#include "shell/set_edit_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

#include "editing/map_scaling.h"
#include "editing/selection_edits.h"
#include "editing/undo/change_commands.h"
#include "editing/undo/set_commands.h"
#include "shell/idle_hook.h"
#include "shell/main_menu.h"
#include "shell/scale_map_dialog.h"
#include "shell/system_clipboard.h"
#include "shell/user_prompts.h"

namespace quorvel {

SetEditCommands::SetEditCommands(QObject* parent, SetEditCommandsHost host, const MainMenuItems& menu)
    : QObject(parent),
      host_(std::move(host)),
      bringForwardOne_(menu.bringForwardOneAction),
      sendBackwardOne_(menu.sendBackwardOneAction) {
    connect(bringForwardOne_, &QAction::triggered, this, &SetEditCommands::BringForwardOne);
    connect(sendBackwardOne_, &QAction::triggered, this, &SetEditCommands::SendBackwardOne);
    // The items carry keys, which work only while the items are enabled: they
    // follow the selection at every idle time, not only when the menu opens.
    connect(menu.editMenu, &QMenu::aboutToShow, this, &SetEditCommands::Enable);
    idleHook_ = std::make_unique<IdleHook>([this] { Enable(); });
    Enable();
}

// Defined here, where IdleHook is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
SetEditCommands::~SetEditCommands() = default;

bool SetEditCommands::Several() const { return host_.doc.SelectedHotSpot.Count() > 1 && host_.doc.HasSelection(); }

// Called from the idle hook, the menu and the constructor. The QPointers turn null once the
// actions are deleted, so a late idle call ends at the first test.
void SetEditCommands::Enable() {
    if (!bringForwardOne_ || !sendBackwardOne_) return;  // the window is going
    const bool any = host_.doc.MapOpen && host_.doc.HasSelection();
    bringForwardOne_->setEnabled(any);
    sendBackwardOne_->setEnabled(any);
}

void SetEditCommands::CopySet() {
    host_.clipboard.PutSeveral(EntriesAt(host_.doc, host_.doc.SelectedHotSpot.Members()));
    PutClipboardOnSystem(host_.clipboard);
}

// The entries are read from the model before the command is applied, so the step holds what undo
// needs to put the HotSpots back where they were.
void SetEditCommands::RemoveSet(const QString& stepName) {
    const HotSpotSelection& set = host_.doc.SelectedHotSpot;
    host_.applyStep(new RemoveHotSpotsCommand(host_.doc, set.Members(), EntriesAt(host_.doc, set.Members()),
                                              set.Current(), stepName));
}

bool SetEditCommands::Copy() {
    if (!Several()) return false;
    host_.finishGesture();
    CopySet();
    return true;
}

bool SetEditCommands::Cut() {
    if (!Several()) return false;
    host_.finishGesture();
    // Copying has to precede the removal, since CopySet reads the entries from the model through
    // the current selection.
    CopySet();
    RemoveSet(ActionName(EditAction::Cut));
    return true;
}

bool SetEditCommands::Delete() {
    if (!Several()) return false;
    host_.finishGesture();
    RemoveSet(ActionName(EditAction::Delete));
    return true;
}

// At the front in their order, selected, the front one current; a map without
// room for all of them is left as it is.
bool SetEditCommands::Paste() {
    const std::vector<HotSpot>& entries = host_.clipboard.Several;
    if (entries.empty() || !host_.doc.MapOpen) return false;
    host_.finishGesture();
    if (const std::optional<std::string> refusal = PasteRefusal(host_.doc, entries.size())) {
        host_.prompts.ShowError(QString::fromStdString(*refusal));
        // A refusal still counts as handled; false would send the caller on to its own paste.
        return true;
    }
    // The new entries take the indexes from 0 up, in clipboard order: three entries go to 0, 1 and
    // 2. The 0 passed below makes the first of them current.
    std::vector<int> places(entries.size());
    for (std::size_t k = 0; k < places.size(); ++k) places[k] = static_cast<int>(k);
    host_.applyStep(new AddHotSpotsCommand(host_.doc, std::move(places), entries, 0, ActionName(EditAction::Paste)));
    return true;
}

bool SetEditCommands::RestackSet(const std::optional<Restacking>& move, const QString& stepName) {
    // Without a move there is nothing to change, so no empty step enters the history; the command
    // still counts as handled.
    if (move) {
        host_.applyStep(new RestackHotSpotsCommand(host_.doc, *move, host_.doc.SelectedHotSpot.Current(), stepName));
    }
    return true;
}

bool SetEditCommands::BringToFront() {
    if (!Several()) return false;
    host_.finishGesture();
    return RestackSet(ToFront(host_.doc.SelectedHotSpot.Members()), ActionName(EditAction::BringToFront));
}

bool SetEditCommands::SendToBack() {
    if (!Several()) return false;
    host_.finishGesture();
    // LastHotSpot() is an index, so the number of HotSpots is one more: 5 when the last index is
    // 4.
    return RestackSet(ToBack(host_.doc.SelectedHotSpot.Members(), host_.doc.LastHotSpot() + 1),
                      ActionName(EditAction::SendToBack));
}

void SetEditCommands::BringForwardOne() {
    // The same condition as in Enable(), tested again because the items are refreshed only at idle
    // time and when the menu opens.
    if (!host_.doc.MapOpen || !host_.doc.HasSelection()) return;
    host_.finishGesture();
    RestackSet(OneForward(host_.doc.SelectedHotSpot.Members()),
               QCoreApplication::translate("UndoSteps", "Bring Forward One"));
}

void SetEditCommands::SendBackwardOne() {
    if (!host_.doc.MapOpen || !host_.doc.HasSelection()) return;
    host_.finishGesture();
    RestackSet(OneBackward(host_.doc.SelectedHotSpot.Members(), host_.doc.LastHotSpot() + 1),
               QCoreApplication::translate("UndoSteps", "Send Backward One"));
}

bool SetEditCommands::Nudge(int dx, int dy) {
    if (!Several()) return false;
    const HotSpotSelection& set = host_.doc.SelectedHotSpot;
    host_.applyStep(new NudgeHotSpotsCommand(host_.doc, set.Members(), EntriesAt(host_.doc, set.Members()),
                                             ShiftedEntries(host_.doc, set.Members(), dx, dy), set.Current()));
    return true;
}

// Two kinds of "none" are kept apart: nullopt means that fewer than two are selected and the
// caller shows its own text, while a set without a common URL gives an empty string.
std::optional<std::string> SetEditCommands::ShownUrl() const {
    if (!Several()) return std::nullopt;
    return SharedUrl(host_.doc, host_.doc.SelectedHotSpot.Members()).value_or(std::string());
}

std::optional<std::string> SetEditCommands::ShownAltText() const {
    if (!Several()) return std::nullopt;
    return SharedAltText(host_.doc, host_.doc.SelectedHotSpot.Members()).value_or(std::string());
}

// A text the window shows is what the set shares already (or the empty text
// of a set that shares none): it stores nothing.
bool SetEditCommands::UrlEdited(const std::string& text, bool showing, int visit) {
    if (!Several()) return false;
    // With the URLs "a" and "b" the field shows an empty text, so an empty `text` makes no step,
    // while "c" makes one for the whole set.
    if (showing || ShownUrl() == text) return true;
    const HotSpotSelection& set = host_.doc.SelectedHotSpot;
    host_.pushStep(new SetHotSpotUrlsCommand(host_.doc, set.Members(), text, set.Current(), visit));
    return true;
}

bool SetEditCommands::AltTextEdited(std::optional<std::string> alt, int visit) {
    if (!Several()) return false;
    const HotSpotSelection& set = host_.doc.SelectedHotSpot;
    host_.pushStep(new SetAltTextsCommand(host_.doc, set.Members(), std::move(alt), set.Current(), visit));
    return true;
}

bool SetEditCommands::ScaleSelection(ScaleMapDialog& dialog) {
    if (!Several()) return false;
    const std::vector<int>& members = host_.doc.SelectedHotSpot.Members();
    const std::optional<PixelBox> box = SelectionBox(host_.doc, members);
    if (!box) return false;  // nothing of them to scale about: the whole map, as with none
    // The box's size as its values span it, so that doubling it doubles them.
    dialog.PrepareForSelection({std::max(box->Right - box->Left, 1), std::max(box->Bottom - box->Top, 1)},
                               static_cast<int>(members.size()), box->Left, box->Top);
    // Cancel returns true as well: with false, the window would go on to scale the whole map.
    if (dialog.exec() != QDialog::Accepted) return true;
    if (dialog.XFactor.IsOne() && dialog.YFactor.IsOne()) return true;
    // Has to be copied before ScaleHotSpots, which writes the new values into the model itself.
    const std::vector<HotSpot> before = EntriesAt(host_.doc, members);
    const ScaleResult scaled = ScaleHotSpots(host_.doc, members, dialog.XFactor, dialog.YFactor, box->Left, box->Top);
    if (!scaled.ok) {
        host_.prompts.ShowError(QString::fromStdString(scaled.message));
        return true;
    }
    // The second set of entries is read back after scaling, as the state to redo. Applied::Already
    // tells the command that the model holds it by now.
    host_.applyStep(new ReplaceHotSpotsCommand(host_.doc, members, before, EntriesAt(host_.doc, members),
                                               host_.doc.SelectedHotSpot.Current(),
                                               QCoreApplication::translate("UndoSteps", "Scale HotSpots"),
                                               Applied::Already));
    return true;
}

}  // namespace quorvel
