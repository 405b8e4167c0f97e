#include "shell/url_list_dialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editing/map_model.h"
#include "platform/help_book.h"
#include "platform/help_viewer.h"
#include "shell/url_field.h"
#include "shell/url_text.h"

namespace quorvel {
namespace {

// Each entry keeps its own bytes beside the text it shows.
constexpr int kBytesRole = Qt::UserRole;

std::string EntryBytes(const QListWidgetItem* item) {
    const QByteArray bytes = item->data(kBytesRole).toByteArray();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QPushButton* MakeButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TURLDlg::TURLDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      Edit1_(new QLineEdit(this)),
      ListBox_(new QListWidget(this)),
      OKBtn_(MakeButton(tr("OK"), QStringLiteral("OKBtn"), this)),
      CancelBtn_(MakeButton(tr("Cancel"), QStringLiteral("CancelBtn"), this)),
      BitBtn1_(MakeButton(tr("&Add"), QStringLiteral("BitBtn1"), this)),
      BitBtn2_(MakeButton(tr("&Remove"), QStringLiteral("BitBtn2"), this)),
      HelpBtn_(MakeButton(tr("&Help"), QStringLiteral("HelpBtn"), this)) {
    setObjectName(QStringLiteral("URLDlg"));
    setWindowTitle(QStringLiteral("URL List"));
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    ListBox_->setObjectName(QStringLiteral("ListBox"));
    ListBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox_->setUniformItemSizes(true);
    ListBox_->viewport()->installEventFilter(this);
    // Enter takes the URL in Edit1, as OK does.
    OKBtn_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {OKBtn_, CancelBtn_, BitBtn1_, BitBtn2_, HelpBtn_}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit1_);
    layout->addWidget(ListBox_);
    layout->addLayout(buttons);
    ListBox_->setMinimumSize(Edit1_->fontMetrics().horizontalAdvance(QLatin1Char('n')) * 50,
                             ListBox_->fontMetrics().lineSpacing() * 12);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn_, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1_, &QPushButton::clicked, this, &TURLDlg::BitBtn1Click);
    connect(BitBtn2_, &QPushButton::clicked, this, &TURLDlg::BitBtn2Click);
    connect(HelpBtn_, &QPushButton::clicked, this, &TURLDlg::HelpBtnClick);
    // Picking an entry with the arrow keys takes it into Edit1 too; changes the
    // program makes to the list are kept out of this with signal blockers.
    connect(ListBox_, &QListWidget::currentRowChanged, this, &TURLDlg::ListBoxClick);
}

std::optional<std::string> TURLDlg::ChooseUrl(const std::string& fieldUrl) {
    ListBox_->setFocus();
    SetUrlFieldText(Edit1_, fieldUrl);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return UrlFieldBytes(Edit1_);
}

void TURLDlg::SetEntries(const UrlList& entries) {
    const QSignalBlocker quiet(ListBox_);
    ListBox_->clear();
    for (const std::string& entry : entries) AppendEntry(entry);
}

UrlList TURLDlg::Entries() const {
    UrlList entries;
    entries.reserve(static_cast<std::size_t>(ListBox_->count()));
    for (int row = 0; row < ListBox_->count(); ++row) entries.push_back(EntryBytes(ListBox_->item(row)));
    return entries;
}

void TURLDlg::AppendEntry(const std::string& bytes) {
    auto* item = new QListWidgetItem(UrlDisplayText(bytes));
    item->setData(kBytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    ListBox_->addItem(item);
}

int TURLDlg::SelectedRow() const {
    const QList<QListWidgetItem*> selected = ListBox_->selectedItems();
    return selected.isEmpty() ? -1 : ListBox_->row(selected.first());
}

// Add: Edit1's URL goes to the end, also when it is empty or already listed.
void TURLDlg::BitBtn1Click() { AppendEntry(LimitText(UrlFieldBytes(Edit1_))); }

// Remove: the selected entry goes; afterwards nothing is selected, so a second
// press never takes a neighbour the user did not pick.
void TURLDlg::BitBtn2Click() {
    const int row = SelectedRow();
    if (row < 0) return;
    const QSignalBlocker quiet(ListBox_);
    delete ListBox_->takeItem(row);
    ListBox_->clearSelection();
    ListBox_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void TURLDlg::ListBoxClick() {
    const int row = SelectedRow();
    if (row >= 0) SetUrlFieldText(Edit1_, EntryBytes(ListBox_->item(row)));
}

void TURLDlg::ListBoxDblClick() {
    ListBoxClick();
    accept();
}

void TURLDlg::HelpBtnClick() { ShowHelpTopic(kHelpUrls); }

// A click anywhere in the list, on an entry or below the last one, runs the
// list's click handler; a double click also closes the dialog.
bool TURLDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ListBox_->viewport()) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press below the last entry keeps the selection as it is.
            if (!ListBox_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid()) {
                ListBox_->setFocus(Qt::MouseFocusReason);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ListBoxClick();
            break;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                ListBoxDblClick();
                return true;
            }
            break;
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void TURLDlg::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect box = frameGeometry();
        box.moveCenter(screen->geometry().center());
        move(box.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace quorvel
