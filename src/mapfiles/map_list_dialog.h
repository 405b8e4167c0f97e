// The map list dialog: choose one of the client-side maps of an HTML page, or
// name a new one to be put near the beginning of the page.
#pragma once

#include <QDialog>

#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace quorvel {

// The text without any of its spaces; tabs and every other character stay.
std::string StripSpaces(std::string_view text);

// What the dialog is shown for; it chooses the captions and the help topic.
enum MapListModes { kMapListOpening = 1, kMapListSaving = 2 };

class TMapListDlg : public QDialog {
    Q_OBJECT

public:
    explicit TMapListDlg(QWidget* parent = nullptr);

    // Set by the caller before showing the dialog: kMapListOpening or
    // kMapListSaving. Any other value leaves the captions and radio buttons alone.
    int MapListMode = 0;
    // After an OK: the chosen map, or the new map's name without its spaces.
    std::string MapName;

    // Refills the dialog for a page: the names in page order, the first one
    // selected, the name field empty.
    void Fill(const std::vector<std::string>& names);

    // Sets captions and radio buttons afresh; runs whenever the dialog becomes
    // the active window (when shown, and when a message box it opened closes).
    void FormActivate();

    QFrame* Bevel1 = nullptr;
    QFrame* Panel1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QListWidget* MapList = nullptr;
    QFrame* Panel2 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void RadioButton1Click();
    void RadioButton2Click();
    void OKBtnClick();
    void MapListDblClick(QListWidgetItem* item);
    void HelpBtnClick();

private:
    void BuildControls();
    void ConnectHandlers();
    // "No Map Name Selected!", then the dialog's own activation, then the focus.
    void RefuseNoName(QWidget* focusAfter);
    std::string SelectedName() const;
};

}  // namespace quorvel
