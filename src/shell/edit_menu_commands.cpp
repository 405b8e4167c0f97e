/*
 * Connects the Edit menu and the matching tool bar buttons to the commands, with one slot for
 * both. A slot offers its command to several_ first and, when that answers false, has
 * RunEditCommand run the function for a single HotSpot. clipboard_ is the window's own store:
 * TakeClipboardHotSpot brings it up to date from the system clipboard, and a Cut or Copy run here
 * puts its entry back there.
 */
#include "shell/edit_menu_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

#include "editing/document/map_document.h"
#include "shell/command_rules.h"
#include "shell/control_states.h"
#include "shell/main_menu.h"
#include "shell/main_window_controls.h"
#include "shell/set_edit_commands.h"
#include "shell/system_clipboard.h"
#include "shell/user_prompts.h"

namespace quorvel {

EditMenuCommands::EditMenuCommands(QObject* parent, Host host, const MainMenuItems& menu,
                                   const MainWindowControls& controls)
    : QObject(parent), host_(std::move(host)), menu_(menu) {
    // Reads host_ and not the parameter, which has been moved from. The slots call several_
    // without a null test, so it is made before they are connected.
    several_ = new SetEditCommands(this,
                                   {host_.document.Model(), clipboard_, host_.prompts, host_.finishGesture,
                                    host_.applyStep, host_.pushStep},
                                   menu);
    connect(controls.cutButton, &QToolButton::clicked, this, &EditMenuCommands::onCut);
    connect(controls.copyButton, &QToolButton::clicked, this, &EditMenuCommands::onCopy);
    connect(controls.pasteButton, &QToolButton::clicked, this, &EditMenuCommands::onPaste);
    connect(controls.bringToFrontButton, &QToolButton::clicked, this, &EditMenuCommands::onBringToFront);
    connect(controls.sendToBackButton, &QToolButton::clicked, this, &EditMenuCommands::onSendToBack);
    connect(menu.editMenu, &QMenu::aboutToShow, this, &EditMenuCommands::onEditMenuOpening);
    connect(menu.cutAction, &QAction::triggered, this, &EditMenuCommands::onCut);
    connect(menu.copyAction, &QAction::triggered, this, &EditMenuCommands::onCopy);
    connect(menu.pasteAction, &QAction::triggered, this, &EditMenuCommands::onPaste);
    connect(menu.deleteAction, &QAction::triggered, this, &EditMenuCommands::onDelete);
    connect(menu.bringToFrontAction, &QAction::triggered, this, &EditMenuCommands::onBringToFront);
    connect(menu.sendToBackAction, &QAction::triggered, this, &EditMenuCommands::onSendToBack);
    // HotSpots copied in another window make Paste available here at once.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &EditMenuCommands::TakeClipboardHotSpot);
}

void EditMenuCommands::onEditMenuOpening() {
    // Comes before the rule, so that Paste is judged by what the system clipboard holds as the
    // menu opens.
    TakeClipboardHotSpot();
    const MapModel& doc = host_.document.Model();
    ApplyEditMenuEnabling(menu_, EditMenuRule(doc, clipboard_));
    // EditMenuEnabling has no flag for this item, which needs an open map but no selection.
    menu_.scaleMapAction->setEnabled(doc.MapOpen);
}

void EditMenuCommands::onCut() {
    if (!several_->Cut()) RunEditCommand(&CutHotSpot);
}
void EditMenuCommands::onCopy() {
    if (!several_->Copy()) RunEditCommand(&CopyHotSpot);
}
// The system clipboard's HotSpots, wherever they were copied; without any
// there, the last ones this window copied or took from it.
void EditMenuCommands::onPaste() {
    // Has to come first, because PasteHotSpot inserts whatever clipboard_ holds at that moment.
    TakeClipboardHotSpot();
    if (!several_->Paste()) RunEditCommand(&PasteHotSpot);
}
void EditMenuCommands::onDelete() {
    if (!several_->Delete()) RunEditCommand(&DeleteHotSpot);
}
void EditMenuCommands::onBringToFront() {
    if (!several_->BringToFront()) RunEditCommand(&BringHotSpotToFront);
}
void EditMenuCommands::onSendToBack() {
    if (!several_->SendToBack()) RunEditCommand(&SendHotSpotToBack);
}

// Runs any of the six commands through one signature, which is why Delete and the two reordering
// commands take a clipboard they do not use.
void EditMenuCommands::RunEditCommand(EditOutcome (*command)(MapModel&, HotSpotClipboard&)) {
    // Called before the command reads the selection, so that the index it takes is not one from
    // before the gesture ended.
    host_.finishGesture();
    const EditOutcome outcome = command(host_.document.Model(), clipboard_);
    // No return is needed: a refused outcome has no change, no redraw and nothing copied, so the
    // steps below do nothing.
    if (outcome.refusal) host_.prompts.ShowError(QString::fromStdString(*outcome.refusal));
    // A change announces itself through the document, selection and all.
    if (outcome.change) host_.document.Record(*outcome.change);
    else if (outcome.redraw) host_.document.AnnounceWholeMap();
    // Writing to the system clipboard raises dataChanged in this window as well, so
    // TakeClipboardHotSpot also runs for the window's own copies.
    if (outcome.copied) PutHotSpotOnClipboard(clipboard_.Entry);
}

void EditMenuCommands::TakeClipboardHotSpot() { TakeHotSpotsFromClipboard(clipboard_); }

}  // namespace quorvel
