// UrlListDialog, the URL List dialog: the URL being chosen (urlField), the list of URLs
// kept between runs (urlList) and the buttons OK, Cancel, "&Add", "&Remove" and
// Help. One dialog serves both URL fields of the main window for the whole run;
// its list and its selection stay as they are between showings.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "shell/url_list_format.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quorvel {

class UrlListDialog : public QDialog {
    Q_OBJECT
public:
    explicit UrlListDialog(QWidget* parent = nullptr);

    // The steps of the URL List buttons beside the main window's fields: the
    // list gets the focus, urlField gets the field's URL, the dialog runs modally.
    // Returns urlField's URL after OK, nothing after Cancel.
    std::optional<std::string> ChooseUrl(const std::string& fieldUrl);

    // The list's entries as bytes, in list order (loaded from and saved to urls.lst).
    void SetEntries(const UrlList& entries);
    UrlList Entries() const;

    QLineEdit* urlField() const { return urlField_; }
    QListWidget* urlList() const { return urlList_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* addButton() const { return addButton_; }  // "&Add"
    QPushButton* removeButton() const { return removeButton_; }  // "&Remove"
    QPushButton* helpButton() const { return helpButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onAdd();
    void onRemove();
    void onListClicked();
    void onListDoubleClicked();
    void onHelp();
    int SelectedRow() const;
    void AppendEntry(const std::string& bytes);

    QLineEdit* urlField_;
    QListWidget* urlList_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
    QPushButton* helpButton_;
};

}  // namespace quorvel
