// TURLDlg, the URL List dialog: the URL being chosen (Edit1), the list of URLs
// kept between runs (ListBox) and the buttons OK, Cancel, "&Add", "&Remove" and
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

class TURLDlg : public QDialog {
    Q_OBJECT
public:
    explicit TURLDlg(QWidget* parent = nullptr);

    // The steps of the URL List buttons beside the main window's fields: the
    // list gets the focus, Edit1 gets the field's URL, the dialog runs modally.
    // Returns Edit1's URL after OK, nothing after Cancel.
    std::optional<std::string> ChooseUrl(const std::string& fieldUrl);

    // The list's entries as bytes, in list order (loaded from and saved to urls.lst).
    void SetEntries(const UrlList& entries);
    UrlList Entries() const;

    QLineEdit* Edit1() const { return Edit1_; }
    QListWidget* ListBox() const { return ListBox_; }
    QPushButton* OKBtn() const { return OKBtn_; }
    QPushButton* CancelBtn() const { return CancelBtn_; }
    QPushButton* BitBtn1() const { return BitBtn1_; }  // "&Add"
    QPushButton* BitBtn2() const { return BitBtn2_; }  // "&Remove"
    QPushButton* HelpBtn() const { return HelpBtn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BitBtn1Click();
    void BitBtn2Click();
    void ListBoxClick();
    void ListBoxDblClick();
    void HelpBtnClick();
    int SelectedRow() const;
    void AppendEntry(const std::string& bytes);

    QLineEdit* Edit1_;
    QListWidget* ListBox_;
    QPushButton* OKBtn_;
    QPushButton* CancelBtn_;
    QPushButton* BitBtn1_;
    QPushButton* BitBtn2_;
    QPushButton* HelpBtn_;
};

}  // namespace quorvel
