// The main window's URL fields and the URL List: every change of a field's text
// is the document's data at once, the two buttons pick a URL from the list, and
// the list is read from urls.lst at the first activation and written back when
// the window closes. The URL List dialog is made when a button first needs it;
// until then the list read waits for it in the window.
#include <QLineEdit>

#include "shell/main_window.h"
#include "shell/url_field.h"
#include "shell/url_list_dialog.h"
#include "shell/url_list_prompts.h"

namespace quorvel {
namespace {

// The URL List buttons: the dialog starts from the field's URL, and after OK
// the field gets the chosen one (its change handler stores it).
void ChooseUrlInto(TURLDlg& dialog, QLineEdit* field) {
    if (const std::optional<std::string> url = dialog.ChooseUrl(UrlFieldBytes(field))) SetUrlFieldText(field, *url);
}

}  // namespace

TURLDlg* TQuorvel::URLDlg() {
    if (!urlDlg_) {
        urlDlg_ = new TURLDlg(this);
        urlDlg_->SetEntries(urlEntries_);
    }
    return urlDlg_;
}

// From its first showing on, the dialog's list is the list: the user adds and
// removes entries there.
UrlList TQuorvel::UrlEntries() const { return urlDlg_ ? urlDlg_->Entries() : urlEntries_; }

// Also when the program sets the text; the reset that closes a map clears
// MapModified again after emptying the field.
void TQuorvel::Edit2Change() {
    doc_.DefaultURL = LimitText(UrlFieldBytes(controls_.Edit2));
    doc_.MapModified = true;
}

// With nothing selected the field is only being emptied, and stores nothing.
void TQuorvel::Edit3Change() {
    if (!doc_.HasSelection()) return;
    doc_.SetURL(doc_.SelectedHotSpot, UrlFieldBytes(controls_.Edit3));  // its first 64 KiB
    doc_.MapModified = true;
}

void TQuorvel::BitBtn13Click() { ChooseUrlInto(*URLDlg(), controls_.Edit2); }

void TQuorvel::BitBtn14Click() { ChooseUrlInto(*URLDlg(), controls_.Edit3); }

// The current directory is where the start-up Open Image dialog left it; the
// path found here stays the list's for the whole run.
void TQuorvel::LoadUrlList() {
    const UrlListRead read = urlList_.LoadFromCurrentDirectory();
    if (!read.ok()) ReportUrlListReadError(this, read.error);
    urlEntries_ = read.entries;
    if (urlDlg_) urlDlg_->SetEntries(urlEntries_);
}

// A window closed before its first activation never read a list, and writing
// one then would replace a urls.lst this run never saw: nothing is written.
// A list that cannot be written is reported, and the user decides whether the
// program closes without it.
bool TQuorvel::SaveUrlList() {
    if (urlList_.UrlListPath().isEmpty()) return true;
    const QString error = urlList_.Save(UrlEntries());
    return error.isEmpty() || ConfirmCloseWithoutUrlList(this, error);
}

}  // namespace quorvel
