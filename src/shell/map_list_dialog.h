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

class MapListDialog : public QDialog {
    Q_OBJECT

public:
    explicit MapListDialog(QWidget* parent = nullptr);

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
    void onActivated();

    QFrame* bevel = nullptr;
    QFrame* existingMapPanel = nullptr;
    QRadioButton* existingMapChoice = nullptr;
    QListWidget* mapList = nullptr;
    QFrame* newMapPanel = nullptr;
    QRadioButton* newMapChoice = nullptr;
    QLabel* mapNameLabel = nullptr;
    QLineEdit* mapNameField = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onExistingMapChosen();
    void onNewMapChosen();
    void onOk();
    void onMapDoubleClicked(QListWidgetItem* item);
    void onHelp();

private:
    void BuildControls();
    void ConnectHandlers();
    // "No Map Name Selected!", then the dialog's own activation, then the focus.
    void RefuseNoName(QWidget* focusAfter);
    std::string SelectedName() const;
    void FocusNameField();
};

}  // namespace quorvel
