// The main window's URL fields: every change of a field's text is the
// document's data at once, a step of the history per visit of the field.
#include <QLineEdit>

#include "editing/undo/map_commands.h"
#include "shell/edit_menu_commands.h"
#include "shell/main_window.h"
#include "shell/set_edit_commands.h"
#include "shell/url_field.h"

namespace quorvel {
// The user's typing is one step of the history per visit of the field; a text
// the program shows is the map's already and only stored.
void MainWindow::onDefaultUrlEdited() {
    const std::string bytes = UrlFieldBytes(controls_.defaultUrlField);
    // The field showing what the map holds (whole, however long) stores nothing.
    if (bytes == doc_.DefaultURL) return;
    const std::string text = LimitText(bytes);
    if (showingText_) {
        doc_.DefaultURL = text;
        return;
    }
    if (text == doc_.DefaultURL) return;
    PushStep(new SetDefaultUrlCommand(doc_, doc_.DefaultURL, text, fieldVisit_));
}

// With nothing selected the field is only being emptied, and stores nothing.
void MainWindow::onHotSpotUrlEdited() {
    if (!doc_.HasSelection()) return;
    const int index = doc_.SelectedHotSpot;
    const std::string bytes = UrlFieldBytes(controls_.hotSpotUrlField);
    if (edit_->Several().UrlEdited(LimitText(bytes), showingText_, fieldVisit_)) return;
    // The field showing what the HotSpot holds (whole, however long) stores nothing.
    if (bytes == doc_.URL(index)) return;
    const std::string text = LimitText(bytes);  // its first 64 KiB
    if (showingText_) {
        doc_.SetURL(index, text);
        return;
    }
    if (text == doc_.URL(index)) return;
    PushStep(new SetHotSpotUrlCommand(doc_, index, doc_.URL(index), text, fieldVisit_));
}

// The user's own edits only. An emptied field leaves the HotSpot without an alt
// text; an alt="" read from a page stays as it is until the field is edited.
void MainWindow::onAltTextEdited() {
    if (!doc_.HasSelection()) return;
    const int index = doc_.SelectedHotSpot;
    const std::string text = UrlFieldBytes(controls_.altTextField);
    std::optional<std::string> alt = text.empty() ? std::nullopt : std::optional<std::string>(LimitText(text));
    if (edit_->Several().AltTextEdited(alt, fieldVisit_)) return;
    PushStep(new SetAltTextCommand(doc_, index, doc_.HotSpots[static_cast<std::size_t>(index)].Alt, std::move(alt),
                                   fieldVisit_));
}

void MainWindow::ShowSelectedAltText() {
    const HotSpot* selected = doc_.HasSelection() ? &doc_.HotSpots[doc_.SelectedHotSpot] : nullptr;
    const std::string own = selected && selected->Alt ? *selected->Alt : std::string();
    const std::string alt = edit_->Several().ShownAltText().value_or(own);
    if (UrlFieldBytes(controls_.altTextField) != alt) SetUrlFieldText(controls_.altTextField, alt);
}

}  // namespace quorvel
