#include "shell/url_list_commands.h"

#include <QDir>
#include <QLineEdit>
#include <QToolButton>

#include "shell/main_window_controls.h"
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

UrlListCommands::UrlListCommands(QWidget* window, const MainWindowControls& controls)
    : QObject(window),
      window_(window),
      defaultUrlField_(controls.defaultUrlField),
      hotSpotUrlField_(controls.hotSpotUrlField) {
    connect(controls.defaultUrlListButton, &QToolButton::clicked, this, &UrlListCommands::onPickDefaultUrl);
    connect(controls.hotSpotUrlListButton, &QToolButton::clicked, this, &UrlListCommands::onPickHotSpotUrl);
}

UrlListDialog* UrlListCommands::urlListDialog() {
    if (!urlListDialog_) {
        urlListDialog_ = new UrlListDialog(window_);
        urlListDialog_->SetEntries(urlEntries_);
    }
    return urlListDialog_;
}

// From its first showing on, the dialog's list is the list: the user adds and
// removes entries there.
UrlList UrlListCommands::UrlEntries() const { return urlListDialog_ ? urlListDialog_->Entries() : urlEntries_; }

void UrlListCommands::onPickDefaultUrl() { ChooseUrlInto(*urlListDialog(), defaultUrlField_); }

void UrlListCommands::onPickHotSpotUrl() { ChooseUrlInto(*urlListDialog(), hotSpotUrlField_); }

// The list lives in the data folder; a list kept the old way, in the folder
// where the start-up Open Image dialog left the current directory, is taken
// over from there once.
void UrlListCommands::LoadUrlList() {
    const UrlListRead read = urlList_.LoadFromDataFolder(QDir::currentPath());
    if (!read.ok()) ReportUrlListReadError(window_, read.error);
    urlEntries_ = read.entries;
    if (urlListDialog_) urlListDialog_->SetEntries(urlEntries_);
}

// A window closed before its first activation never read a list, and writing
// one then would replace a urls.lst this run never saw: nothing is written.
// A list that cannot be written is reported, and the user decides whether the
// program closes without it.
bool UrlListCommands::SaveUrlList() {
    if (urlList_.UrlListPath().isEmpty()) return true;
    const QString error = urlList_.Save(UrlEntries());
    return error.isEmpty() || ConfirmCloseWithoutUrlList(window_, error);
}

}  // namespace quorvel
