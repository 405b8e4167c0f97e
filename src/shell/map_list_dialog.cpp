#include "shell/map_list_dialog.h"

#include "shell/dialog_font.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

#include "editing/map_model.h"
#include "platform/help_viewer.h"

namespace quorvel {

namespace {

constexpr int kOpeningHelpContext = 70;
constexpr int kSavingHelpContext = 90;
// The name exactly as the page spells it, whatever its encoding; the list shows
// it as UTF-8 but hands back these bytes.
constexpr int kNameBytesRole = Qt::UserRole;

// A radio button alone in its panel: Qt would let a click uncheck it again, as
// it has no sibling to pass the check to. Here a click always checks it, as a
// radio button's click does; only the dialog's handlers uncheck it.
class PanelRadioButton : public QRadioButton {
public:
    PanelRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override { setChecked(true); }
};

void Uncheck(QRadioButton* button) { button->setChecked(false); }

}  // namespace

std::string StripSpaces(std::string_view text) {
    std::string result(text);
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

MapListDialog::MapListDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setFont(MapDialogFont());
    setFixedSize(338, 244);
    BuildControls();
    ConnectHandlers();
}

// Positions as the dialog was designed, in pixels relative to each parent; the
// controls are made in tab order.
void MapListDialog::BuildControls() {
    bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(5, 5, 326, 191);

    existingMapPanel = new QFrame(this);
    existingMapPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    existingMapPanel->setGeometry(15, 15, 306, 115);
    existingMapChoice = new PanelRadioButton(tr("Edit Existing &Map:"), existingMapPanel);
    existingMapChoice->setGeometry(5, 5, 293, 17);
    mapList = new QListWidget(existingMapPanel);
    mapList->setGeometry(23, 24, 275, 79);
    mapList->setSelectionMode(QAbstractItemView::SingleSelection);

    newMapPanel = new QFrame(this);
    newMapPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    newMapPanel->setGeometry(15, 130, 306, 55);
    newMapChoice = new PanelRadioButton(tr("&Insert New Map Where the Body Starts:"), newMapPanel);
    newMapChoice->setGeometry(5, 5, 294, 17);
    mapNameLabel = new QLabel(tr("Map &Name:"), newMapPanel);
    mapNameLabel->move(23, 24);
    mapNameField = new QLineEdit(newMapPanel);
    mapNameField->setGeometry(94, 23, 204, 20);
    mapNameLabel->setBuddy(mapNameField);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    okButton->setGeometry(86, 207, 77, 27);
    okButton->setDefault(true);
    cancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    cancelButton->setGeometry(170, 207, 77, 27);
    helpButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), tr("&Help"), this);
    helpButton->setGeometry(254, 207, 77, 27);

    setTabOrder(existingMapChoice, mapList);
    setTabOrder(mapList, newMapChoice);
    setTabOrder(newMapChoice, mapNameField);
    setTabOrder(mapNameField, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, helpButton);
}

void MapListDialog::ConnectHandlers() {
    // clicked, not toggled: only the user's click runs these, as on the old forms.
    connect(existingMapChoice, &QRadioButton::clicked, this, &MapListDialog::onExistingMapChosen);
    connect(newMapChoice, &QRadioButton::clicked, this, &MapListDialog::onNewMapChosen);
    connect(mapList, &QListWidget::itemDoubleClicked, this, &MapListDialog::onMapDoubleClicked);
    connect(okButton, &QPushButton::clicked, this, &MapListDialog::onOk);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, &MapListDialog::onHelp);
}

void MapListDialog::Fill(const std::vector<std::string>& names) {
    mapList->clear();
    mapNameField->clear();
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), mapList);
        item->setData(kNameBytesRole, QByteArray::fromStdString(name));
    }
    if (mapList->count() > 0) mapList->setCurrentRow(0);
}

void MapListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    onActivated();
}

void MapListDialog::onActivated() {
    if (MapListMode == kMapListOpening) {
        setWindowTitle(tr("Open Client Side Map"));
        existingMapChoice->setText(tr("&Open Existing Map:"));
    } else if (MapListMode == kMapListSaving) {
        setWindowTitle(tr("Save Client Side Map"));
        existingMapChoice->setText(tr("&Save to Existing Map:"));
    } else {
        return;
    }
    const bool hasMaps = mapList->count() > 0;
    existingMapChoice->setEnabled(hasMaps);
    mapList->setEnabled(hasMaps);
    if (hasMaps) {
        existingMapChoice->setChecked(true);
        Uncheck(newMapChoice);
        mapList->setFocus();
    } else {
        Uncheck(existingMapChoice);
        newMapChoice->setChecked(true);
        FocusNameField();
    }
}

void MapListDialog::onExistingMapChosen() {
    Uncheck(newMapChoice);
    mapList->setFocus();
}

void MapListDialog::onNewMapChosen() {
    Uncheck(existingMapChoice);
    FocusNameField();
}

// The name offered for a new map is marked, so that what the user types
// takes its place.
void MapListDialog::FocusNameField() {
    mapNameField->setFocus();
    mapNameField->selectAll();
}

std::string MapListDialog::SelectedName() const {
    const QList<QListWidgetItem*> selected = mapList->selectedItems();
    return selected.isEmpty() ? std::string() : selected.first()->data(kNameBytesRole).toByteArray().toStdString();
}

void MapListDialog::RefuseNoName(QWidget* focusAfter) {
    QMessageBox::critical(this, tr("Error"), tr("No Map Name Selected!"), QMessageBox::Ok);
    // Closing the message box makes this dialog the active window again, and the
    // activation sets the radio buttons afresh before the focus moves on.
    onActivated();
    focusAfter->setFocus();
}

void MapListDialog::onOk() {
    if (existingMapChoice->isChecked() && mapList->selectedItems().isEmpty()) return RefuseNoName(mapList);
    const std::string typed = StripSpaces(mapNameField->text().toStdString());
    if (newMapChoice->isChecked() && typed.empty()) return RefuseNoName(mapNameField);
    // A listed name is the page's own, whole; a typed one keeps its first 64 KiB.
    if (existingMapChoice->isChecked()) MapName = SelectedName();
    if (newMapChoice->isChecked()) MapName = LimitText(typed);
    accept();
}

void MapListDialog::onMapDoubleClicked(QListWidgetItem* item) {
    if (!existingMapChoice->isChecked() || !item) return;
    MapName = item->data(kNameBytesRole).toByteArray().toStdString();
    accept();
}

void MapListDialog::onHelp() {
    ShowHelpTopic(MapListMode == kMapListOpening ? kOpeningHelpContext : kSavingHelpContext);
}

}  // namespace quorvel
