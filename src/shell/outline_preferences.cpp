/*
 * Carries one outline colour between the profile, the canvas and the dialog. The canvas holds the
 * current value: construction fills it from the profile, and Open() starts the dialog from it and
 * compares the result with it.
 */
#include "shell/outline_preferences.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "editing/canvas_pens.h"
#include "editing/map_canvas.h"
#include "platform/outline_colour_setting.h"
#include "shell/preferences_dialog.h"
#include "shell/user_prompts.h"

namespace quorvel {

OutlinePreferences::OutlinePreferences(QWidget* window, MapCanvas& canvas, QMenu& menu, UserPrompts& prompts)
    : QObject(window), window_(window), canvas_(canvas), prompts_(prompts) {
    menu.addSeparator();
    action_ = menu.addAction(tr("&Preferences..."));
    action_->setObjectName("preferencesAction");
    connect(action_, &QAction::triggered, this, &OutlinePreferences::Open);

    const OutlineColourRead read = ReadOutlineColourSetting(DefaultOutlineColour());
    canvas_.SetOutlineColour(read.colour);
    // The zero timer holds the message back until the event loop runs; with `this` as context, it
    // is dropped if this object goes first.
    if (!read.error.isEmpty())
        QTimer::singleShot(0, this, [this, error = read.error] { prompts_.ShowError(error); });
}

void OutlinePreferences::Open() {
    PreferencesDialog dialog(canvas_.OutlineColour(), DefaultOutlineColour(), window_);
    if (dialog.exec() != QDialog::Accepted || dialog.OutlineColour() == canvas_.OutlineColour()) return;
    canvas_.SetOutlineColour(dialog.OutlineColour());
    // The canvas already has the new colour, so a failed write still leaves it in use.
    const QString error = WriteOutlineColourSetting(dialog.OutlineColour());
    if (!error.isEmpty()) prompts_.ShowError(error);
}

}  // namespace quorvel
