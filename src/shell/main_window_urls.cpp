// The main window's URL fields and the URL List: every change of a field's text
// is the document's data at once, the two buttons pick a URL from the list, and
// the list is read from urls.lst at the first activation and written back when
// the window closes. The URL List dialog is made when a button first needs it;
// until then the list read waits for it in the window.
#include <QDir>
#include <QLineEdit>

#include "editing/undo/map_commands.h"
#include "shell/main_window.h"
#include "shell/set_edit_commands.h"
#include "shell/url_field.h"
#include "shell/url_list_dialog.h"
#include "shell/url_list_prompts.h"

namespace quorvel {
namespace {

// The URL List buttons: the dialog starts from the field's URL, and after OK
// the field gets the chosen one (its change handler stores it).
void ChooseUrlInto(UrlListDialog& dialog, QLineEdit* field) {
    if (const std::optional<std::string> url = dialog.ChooseUrl(UrlFieldBytes(field))) SetUrlFieldText(field, *url);
}

}  // namespace

UrlListDialog* MainWindow::urlListDialog() {
    if (!urlListDialog_) {
        urlListDialog_ = new UrlListDialog(this);
        urlListDialog_->SetEntries(urlEntries_);
    }
    return urlListDialog_;
}

// From its first showing on, the dialog's list is the list: the user adds and
// removes entries there.
UrlList MainWindow::UrlEntries() const { return urlListDialog_ ? urlListDialog_->Entries() : urlEntries_; }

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
    if (setEditCommands_->UrlEdited(LimitText(bytes), showingText_, fieldVisit_)) return;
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
    if (setEditCommands_->AltTextEdited(alt, fieldVisit_)) return;
    PushStep(new SetAltTextCommand(doc_, index, doc_.HotSpots[static_cast<std::size_t>(index)].Alt, std::move(alt),
                                   fieldVisit_));
}

void MainWindow::ShowSelectedAltText() {
    const HotSpot* selected = doc_.HasSelection() ? &doc_.HotSpots[doc_.SelectedHotSpot] : nullptr;
    const std::string own = selected && selected->Alt ? *selected->Alt : std::string();
    const std::string alt = setEditCommands_->ShownAltText().value_or(own);
    if (UrlFieldBytes(controls_.altTextField) != alt) SetUrlFieldText(controls_.altTextField, alt);
}

void MainWindow::onPickDefaultUrl() { ChooseUrlInto(*urlListDialog(), controls_.defaultUrlField); }

void MainWindow::onPickHotSpotUrl() { ChooseUrlInto(*urlListDialog(), controls_.hotSpotUrlField); }

// The list lives in the data folder; a list kept the old way, in the folder
// where the start-up Open Image dialog left the current directory, is taken
// over from there once.
void MainWindow::LoadUrlList() {
    const UrlListRead read = urlList_.LoadFromDataFolder(QDir::currentPath());
    if (!read.ok()) ReportUrlListReadError(this, read.error);
    urlEntries_ = read.entries;
    if (urlListDialog_) urlListDialog_->SetEntries(urlEntries_);
}

// A window closed before its first activation never read a list, and writing
// one then would replace a urls.lst this run never saw: nothing is written.
// A list that cannot be written is reported, and the user decides whether the
// program closes without it.
bool MainWindow::SaveUrlList() {
    if (urlList_.UrlListPath().isEmpty()) return true;
    const QString error = urlList_.Save(UrlEntries());
    return error.isEmpty() || ConfirmCloseWithoutUrlList(this, error);
}

}  // namespace quorvel
