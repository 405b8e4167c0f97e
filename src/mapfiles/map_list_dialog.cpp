#include "mapfiles/map_list_dialog.h"

#include "mapfiles/dialog_font.h"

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
    // Qt calls this on a click, before it emits clicked. Clicking a button that is already checked
    // therefore still runs its handler and moves the focus.
    void nextCheckState() override { setChecked(true); }
};

void Uncheck(QRadioButton* button) { button->setChecked(false); }

}  // namespace

// Removes the space character everywhere, not just at the ends: " my map " becomes "mymap". Tabs
// and other white space stay. A text of spaces alone comes out empty, which onOk refuses.
std::string StripSpaces(std::string_view text) {
    std::string result(text);
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

TMapListDlg::TMapListDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setFont(MapDialogFont());
    setFixedSize(338, 244);
    BuildControls();
    ConnectHandlers();
}

// Positions as the dialog was designed, in pixels relative to each parent; the
// controls are made in tab order.
void TMapListDlg::BuildControls() {
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(5, 5, 326, 191);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(15, 15, 306, 115);
    RadioButton1 = new PanelRadioButton("Edit Existing &Map:", Panel1);
    RadioButton1->setGeometry(5, 5, 293, 17);
    MapList = new QListWidget(Panel1);
    MapList->setGeometry(23, 24, 275, 79);
    MapList->setSelectionMode(QAbstractItemView::SingleSelection);

    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(15, 130, 306, 55);
    RadioButton2 = new PanelRadioButton("&Insert New Map at the Begining of the File:", Panel2);
    RadioButton2->setGeometry(5, 5, 294, 17);
    Label1 = new QLabel("Map &Name:", Panel2);
    Label1->move(23, 24);
    Edit1 = new QLineEdit(Panel2);
    Edit1->setGeometry(94, 23, 204, 20);
    Label1->setBuddy(Edit1);

    OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    OKBtn->setGeometry(86, 207, 77, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", this);
    CancelBtn->setGeometry(170, 207, 77, 27);
    HelpBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), "&Help", this);
    HelpBtn->setGeometry(254, 207, 77, 27);

    setTabOrder(RadioButton1, MapList);
    setTabOrder(MapList, RadioButton2);
    setTabOrder(RadioButton2, Edit1);
    setTabOrder(Edit1, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, HelpBtn);
}

void TMapListDlg::ConnectHandlers() {
    // clicked, not toggled: only the user's click runs these, as on the old forms.
    connect(RadioButton1, &QRadioButton::clicked, this, &TMapListDlg::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TMapListDlg::RadioButton2Click);
    connect(MapList, &QListWidget::itemDoubleClicked, this, &TMapListDlg::MapListDblClick);
    connect(OKBtn, &QPushButton::clicked, this, &TMapListDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TMapListDlg::HelpBtnClick);
}

void TMapListDlg::Fill(const std::vector<std::string>& names) {
    MapList->clear();
    Edit1->clear();
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), MapList);
        item->setData(kNameBytesRole, QByteArray::fromStdString(name));
    }
    if (MapList->count() > 0) MapList->setCurrentRow(0);
}

void TMapListDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TMapListDlg::FormActivate() {
    if (MapListMode == kMapListOpening) {
        setWindowTitle("Open Client Side Map");
        RadioButton1->setText("&Open Existing Map:");
    } else if (MapListMode == kMapListSaving) {
        setWindowTitle("Save Client Side Map");
        RadioButton1->setText("&Save to Existing Map:");
    } else {
        return;
    }
    const bool hasMaps = MapList->count() > 0;
    RadioButton1->setEnabled(hasMaps);
    MapList->setEnabled(hasMaps);
    if (hasMaps) {
        RadioButton1->setChecked(true);
        Uncheck(RadioButton2);
        MapList->setFocus();
    } else {
        Uncheck(RadioButton1);
        RadioButton2->setChecked(true);
        Edit1->setFocus();
    }
}

void TMapListDlg::RadioButton1Click() {
    Uncheck(RadioButton2);
    MapList->setFocus();
}

void TMapListDlg::RadioButton2Click() {
    Uncheck(RadioButton1);
    Edit1->setFocus();
}

std::string TMapListDlg::SelectedName() const {
    const QList<QListWidgetItem*> selected = MapList->selectedItems();
    return selected.isEmpty() ? std::string() : selected.first()->data(kNameBytesRole).toByteArray().toStdString();
}

void TMapListDlg::RefuseNoName(QWidget* focusAfter) {
    QMessageBox::critical(this, "Error", "No Map Name Selected!", QMessageBox::Ok);
    // Closing the message box makes this dialog the active window again, and the
    // activation sets the radio buttons afresh before the focus moves on.
    FormActivate();
    focusAfter->setFocus();
}

void TMapListDlg::OKBtnClick() {
    if (RadioButton1->isChecked() && MapList->selectedItems().isEmpty()) return RefuseNoName(MapList);
    const std::string typed = StripSpaces(Edit1->text().toStdString());
    if (RadioButton2->isChecked() && typed.empty()) return RefuseNoName(Edit1);
    if (RadioButton1->isChecked()) MapName = LimitText(SelectedName());
    if (RadioButton2->isChecked()) MapName = LimitText(typed);
    accept();
}

void TMapListDlg::MapListDblClick(QListWidgetItem* item) {
    if (!RadioButton1->isChecked() || !item) return;
    MapName = LimitText(item->data(kNameBytesRole).toByteArray().toStdString());
    accept();
}

void TMapListDlg::HelpBtnClick() {
    ShowHelpTopic(MapListMode == kMapListOpening ? kOpeningHelpContext : kSavingHelpContext);
}

}  // namespace quorvel
