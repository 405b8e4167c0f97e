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
#include "platform/url_text.h"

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

UrlListDialog::UrlListDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      urlField_(new QLineEdit(this)),
      urlList_(new QListWidget(this)),
      okButton_(MakeButton(tr("OK"), QStringLiteral("okButton"), this)),
      cancelButton_(MakeButton(tr("Cancel"), QStringLiteral("cancelButton"), this)),
      addButton_(MakeButton(tr("&Add"), QStringLiteral("addButton"), this)),
      removeButton_(MakeButton(tr("&Remove"), QStringLiteral("removeButton"), this)),
      helpButton_(MakeButton(tr("&Help"), QStringLiteral("helpButton"), this)) {
    setObjectName(QStringLiteral("urlListDialog"));
    setWindowTitle(tr("URL List"));
    urlField_->setObjectName(QStringLiteral("urlField"));
    urlList_->setObjectName(QStringLiteral("urlList"));
    urlList_->setSelectionMode(QAbstractItemView::SingleSelection);
    urlList_->setUniformItemSizes(true);
    urlList_->viewport()->installEventFilter(this);
    // Enter takes the URL in urlField, as OK does.
    okButton_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {okButton_, cancelButton_, addButton_, removeButton_, helpButton_}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(urlField_);
    layout->addWidget(urlList_);
    layout->addLayout(buttons);
    urlList_->setMinimumSize(urlField_->fontMetrics().horizontalAdvance(QLatin1Char('n')) * 50,
                             urlList_->fontMetrics().lineSpacing() * 12);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton_, &QPushButton::clicked, this, &UrlListDialog::onAdd);
    connect(removeButton_, &QPushButton::clicked, this, &UrlListDialog::onRemove);
    connect(helpButton_, &QPushButton::clicked, this, &UrlListDialog::onHelp);
    // Picking an entry with the arrow keys takes it into urlField too; changes the
    // program makes to the list are kept out of this with signal blockers.
    connect(urlList_, &QListWidget::currentRowChanged, this, &UrlListDialog::onListClicked);
}

std::optional<std::string> UrlListDialog::ChooseUrl(const std::string& fieldUrl) {
    urlList_->setFocus();
    SetUrlFieldText(urlField_, fieldUrl);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return UrlFieldBytes(urlField_);
}

void UrlListDialog::SetEntries(const UrlList& entries) {
    const QSignalBlocker quiet(urlList_);
    urlList_->clear();
    for (const std::string& entry : entries) AppendEntry(entry);
}

UrlList UrlListDialog::Entries() const {
    UrlList entries;
    entries.reserve(static_cast<std::size_t>(urlList_->count()));
    for (int row = 0; row < urlList_->count(); ++row) entries.push_back(EntryBytes(urlList_->item(row)));
    return entries;
}

void UrlListDialog::AppendEntry(const std::string& bytes) {
    auto* item = new QListWidgetItem(UrlDisplayText(bytes));
    item->setData(kBytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    urlList_->addItem(item);
}

int UrlListDialog::SelectedRow() const {
    const QList<QListWidgetItem*> selected = urlList_->selectedItems();
    return selected.isEmpty() ? -1 : urlList_->row(selected.first());
}

// Add: urlField's URL goes to the end, also when it is empty or already listed.
void UrlListDialog::onAdd() { AppendEntry(LimitText(UrlFieldBytes(urlField_))); }

// Remove: the selected entry goes; afterwards nothing is selected, so a second
// press never takes a neighbour the user did not pick.
void UrlListDialog::onRemove() {
    const int row = SelectedRow();
    if (row < 0) return;
    const QSignalBlocker quiet(urlList_);
    delete urlList_->takeItem(row);
    urlList_->clearSelection();
    urlList_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void UrlListDialog::onListClicked() {
    const int row = SelectedRow();
    if (row >= 0) SetUrlFieldText(urlField_, EntryBytes(urlList_->item(row)));
}

void UrlListDialog::onListDoubleClicked() {
    onListClicked();
    accept();
}

void UrlListDialog::onHelp() { ShowHelpTopic(kHelpUrls); }

// A click anywhere in the list, on an entry or below the last one, runs the
// list's click handler; a double click also closes the dialog.
bool UrlListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != urlList_->viewport()) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press below the last entry keeps the selection as it is.
            if (!urlList_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid()) {
                urlList_->setFocus(Qt::MouseFocusReason);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) onListClicked();
            break;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                onListDoubleClicked();
                return true;
            }
            break;
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void UrlListDialog::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect box = frameGeometry();
        box.moveCenter(screen->geometry().center());
        move(box.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace quorvel
