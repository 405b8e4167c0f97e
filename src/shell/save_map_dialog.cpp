#include "shell/save_map_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>
#include <iterator>

#include "platform/help_viewer.h"
#include "shell/file_name_rules.h"

namespace quorvel {

namespace {

constexpr int kHelpContext = 90;
constexpr int kPathRole = Qt::UserRole;

struct FileType {
    const char* caption;
    const char* mask;
};

// "*.*" means every file on the old platform; here a name need not have a full
// stop, so that entry lists with "*".
constexpr FileType kFileTypes[] = {
    {QT_TRANSLATE_NOOP("quorvel::SaveMapDialog", "Server Side Maps (*.map)"), "*.map"},
    {QT_TRANSLATE_NOOP("quorvel::SaveMapDialog", "HTML Client Side (*.htm *.html)"), "*.htm *.html"},
    {QT_TRANSLATE_NOOP("quorvel::SaveMapDialog", "All files (*.*)"), "*"},
    {QT_TRANSLATE_NOOP("quorvel::SaveMapDialog", "Scalable SVG map (*.svg)"), "*.svg"},
};
constexpr int kHtmlFileType = 1;
constexpr int kSvgFileType = 3;

QString CleanFolder(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

// Keeps the Enter key inside the folder list: it opens the folder there and must
// not also press the dialog's default button.
class EnterOpensFolder : public QObject {
public:
    EnterOpensFolder(QListWidget* list, std::function<void(QListWidgetItem*)> open)
        : QObject(list), list_(list), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (QListWidgetItem* item = list_->currentItem()) open_(item);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* list_;
    std::function<void(QListWidgetItem*)> open_;
};

}  // namespace

SaveMapDialog::SaveMapDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Save Map As"));
    BuildControls();
    LayOutControls();
    ConnectHandlers();
    FillDrives();
    SetFolder(QDir::currentPath());
    fileTypeList->setCurrentIndex(0);
    SetMask(kFileTypes[0].mask);
    SetMapTypeIndex(kNcsa);
}

void SaveMapDialog::BuildControls() {
    fileNameLabel = new QLabel(tr("File &Name:"), this);
    fileNameField = new QLineEdit(this);
    fileList = new QListWidget(this);
    foldersLabel = new QLabel(tr("&Folders:"), this);
    folderLabel = new QLabel(this);
    folderList = new QListWidget(this);
    drivesLabel = new QLabel(tr("Dri&ves:"), this);
    driveList = new QComboBox(this);
    fileTypeLabel = new QLabel(tr("List files of &type:"), this);
    fileTypeList = new QComboBox(this);
    for (const FileType& type : kFileTypes) fileTypeList->addItem(tr(type.caption));

    mapTypeGroup = new QGroupBox(tr("&Map Type"), this);
    types_ = new QButtonGroup(this);
    const QString captions[4] = {tr("NC&SA Server Side"), tr("&CERN Server Side"), tr("HTM&L Client Side"), tr("Scala&ble SVG Map")};
    auto* typeLayout = new QVBoxLayout(mapTypeGroup);
    for (int i = 0; i < 4; ++i) {
        typeButtons_[i] = new QRadioButton(captions[i], mapTypeGroup);
        types_->addButton(typeButtons_[i], i);
        typeLayout->addWidget(typeButtons_[i]);
    }

    okButton = new QPushButton(tr("OK"), this);
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    helpButton = new QPushButton(tr("&Help"), this);

    fileNameLabel->setBuddy(fileNameField);
    foldersLabel->setBuddy(folderList);
    drivesLabel->setBuddy(driveList);
    fileTypeLabel->setBuddy(fileTypeList);
    folderLabel->setTextFormat(Qt::PlainText);
    folderLabel->setWordWrap(true);
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    folderList->setSelectionMode(QAbstractItemView::SingleSelection);
}

void SaveMapDialog::LayOutControls() {
    auto* grid = new QGridLayout;
    grid->addWidget(fileNameLabel, 0, 0);
    grid->addWidget(fileNameField, 1, 0);
    grid->addWidget(fileList, 2, 0);
    grid->addWidget(fileTypeLabel, 3, 0);
    grid->addWidget(fileTypeList, 4, 0);
    grid->addWidget(foldersLabel, 0, 1);
    grid->addWidget(folderLabel, 1, 1);
    grid->addWidget(folderList, 2, 1);
    grid->addWidget(drivesLabel, 3, 1);
    grid->addWidget(driveList, 4, 1);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 180);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    buttons->addStretch();
    buttons->addWidget(mapTypeGroup);

    auto* top = new QHBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(fileNameField, fileList);
    setTabOrder(fileList, fileTypeList);
    setTabOrder(fileTypeList, folderList);
    setTabOrder(folderList, driveList);
    setTabOrder(driveList, typeButtons_[0]);
    setTabOrder(typeButtons_[3], okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, helpButton);
}

void SaveMapDialog::ConnectHandlers() {
    connect(okButton, &QPushButton::clicked, this, &SaveMapDialog::onOk);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, &SaveMapDialog::onHelp);
    connect(fileList, &QListWidget::itemDoubleClicked, this, &SaveMapDialog::onFileDoubleClicked);
    connect(fileList, &QListWidget::itemSelectionChanged, this, &SaveMapDialog::onFileSelectionChanged);
    connect(folderList, &QListWidget::itemDoubleClicked, this, &SaveMapDialog::onFolderChosen);
    folderList->installEventFilter(new EnterOpensFolder(folderList, [this](QListWidgetItem* item) { onFolderChosen(item); }));
    // Only a choice of the user counts: activated, not currentIndexChanged.
    connect(fileTypeList, &QComboBox::activated, this, &SaveMapDialog::onFileTypeChosen);
    connect(driveList, &QComboBox::activated, this, &SaveMapDialog::onDriveChosen);
}

void SaveMapDialog::SetMapTypeIndex(int index) {
    if (index == kSvg && !typeButtons_[kSvg]->isEnabled()) index = kNcsa;
    if (index >= 0 && index < 4) typeButtons_[index]->setChecked(true);
}

void SaveMapDialog::AllowSvg(bool allowed) {
    typeButtons_[kSvg]->setEnabled(allowed);
    if (!allowed && MapTypeIndex() == kSvg) SetMapTypeIndex(kNcsa);
}

int SaveMapDialog::MapTypeIndex() const { return types_->checkedId(); }

// The folder list opens at the current directory: the folder chosen here last
// time, unless an open dialog has moved the current directory since. So the
// folder shown is always the one a typed name goes to.
bool SaveMapDialog::Execute() {
    fileNameField->setFocus();
    fileTypeList->setCurrentIndex(0);
    SetMask(kFileTypes[0].mask);
    SetFolder(QDir::currentPath());
    PutPresetName();
    Refresh();
    return exec() == QDialog::Accepted;
}

// Files and folders may have come and gone since the last showing. The lists
// are read again; the file picked last stays picked while it is still there.
void SaveMapDialog::Refresh() {
    const QList<QListWidgetItem*> selected = fileList->selectedItems();
    const QString picked = selected.isEmpty() ? QString() : selected.first()->text();
    FillFolders();
    FillFiles();
    if (picked.isEmpty()) return;
    const QList<QListWidgetItem*> again = fileList->findItems(picked, Qt::MatchExactly);
    if (again.isEmpty()) return;
    const QSignalBlocker quiet(fileList);  // the name box keeps the preset
    fileList->setCurrentItem(again.first());
}

// A preset that names a folder ("/" is this system's separator) opens the folder
// list there and leaves only the bare name in the box. When that folder is gone
// the box keeps the whole path, so that OK says so rather than saving elsewhere.
void SaveMapDialog::PutPresetName() {
    const QString preset = QString::fromStdString(SaveFileName);
    const qsizetype slash = preset.lastIndexOf('/');
    const QString folder = slash == 0 ? QStringLiteral("/") : preset.left(slash);
    if (slash >= 0 && QFileInfo(folder).isDir()) {
        SetFolder(folder);
        fileNameField->setText(preset.mid(slash + 1));
    } else {
        fileNameField->setText(preset);
    }
    fileNameField->selectAll();
}

void SaveMapDialog::SetFolder(const QString& path) {
    const QString folder = CleanFolder(path);
    if (!QFileInfo(folder).isDir()) return;
    if (folder == folder_) return;  // the file list keeps its selection
    folder_ = folder;
    QDir::setCurrent(folder_);
    folderLabel->setText(folder_);
    for (int i = 0; i < driveList->count(); ++i) {
        if (folder_.startsWith(driveList->itemData(i).toString())) driveList->setCurrentIndex(i);
    }
    FillFolders();
    FillFiles();
}

void SaveMapDialog::FillDrives() {
    driveList->clear();
    for (const QFileInfo& drive : QDir::drives()) {
        driveList->addItem(drive.absolutePath(), drive.absolutePath());
    }
}

// The folder's ancestors from the root down, the folder itself, then its
// subfolders, each indented one step further than its parent.
void SaveMapDialog::FillFolders() {
    folderList->clear();
    QStringList chain;
    for (QDir d(folder_);; ) {
        chain.prepend(d.absolutePath());
        if (!d.cdUp()) break;
    }
    int depth = 0;
    auto add = [this](const QString& caption, const QString& path, int indent) {
        auto* item = new QListWidgetItem(QString(indent * 2, ' ') + caption, folderList);
        item->setData(kPathRole, path);
        return item;
    };
    for (const QString& path : chain) {
        const QString caption = path == "/" ? path : QFileInfo(path).fileName();
        QListWidgetItem* item = add(caption, path, depth++);
        if (path == folder_) folderList->setCurrentItem(item);
    }
    const QDir here(folder_);
    for (const QString& name : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        add(name, here.filePath(name), depth);
    }
}

void SaveMapDialog::FillFiles() {
    fileList->clear();
    const QDir here(folder_);
    // A type's mask may hold several patterns, separated by blanks.
    fileList->addItems(here.entryList(mask_.split(QLatin1Char(' '), Qt::SkipEmptyParts), QDir::Files, QDir::Name));
}

void SaveMapDialog::SetMask(const QString& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    FillFiles();
}

// A typed pattern lists the files it matches, in the folder it names, as the
// file dialogs of this system do; the dialog stays open for the name.
void SaveMapDialog::ApplyPattern(const QString& typed) {
    const PatternTarget target = ResolvePattern(folder_.toStdString(), typed.toStdString());
    if (!target.refusal.empty()) return Refuse(QString::fromStdString(target.refusal));
    SetFolder(QString::fromStdString(target.folder));
    SetMask(QString::fromStdString(target.mask));
    KeepOpen();
}

void SaveMapDialog::Refuse(const QString& why) {
    QMessageBox::critical(this, tr("Error"), why, QMessageBox::Ok);
    KeepOpen();
}

void SaveMapDialog::onFileSelectionChanged() {
    const QList<QListWidgetItem*> selected = fileList->selectedItems();
    if (!selected.isEmpty()) fileNameField->setText(selected.first()->text());
}

void SaveMapDialog::onFolderChosen(QListWidgetItem* item) {
    if (item) SetFolder(item->data(kPathRole).toString());
}

void SaveMapDialog::onDriveChosen(int index) { SetFolder(driveList->itemData(index).toString()); }

void SaveMapDialog::KeepOpen() { fileNameField->setFocus(); }

bool SaveMapDialog::MayWrite(const QString& path) {
    if (MapTypeIndex() == kHtml || !QFileInfo::exists(path)) return true;
    const auto answer = QMessageBox::warning(this, tr("Warning"), tr("File %1 already exists! Overwrite?").arg(path),
                                             QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes;
}

// The name box decides: a file picked in the list has put its name there, and
// a name typed since is the user's later choice. Names are taken as they are
// spelt: on this system two names that differ in case only are two files.
void SaveMapDialog::onOk() {
    const QString typed = fileNameField->text();
    if (IsFilePattern(typed.toStdString())) return ApplyPattern(typed);
    const SaveNameCheck check = CheckSaveName(folder_.toStdString(), typed.toStdString());
    if (!check.ok()) return Refuse(QString::fromStdString(check.refusal));
    const QString chosen = QString::fromStdString(check.path);
    SaveFileName = check.path;
    SaveMapType = MapTypeIndex() + 1;
    if (!MayWrite(chosen)) return KeepOpen();
    accept();
}

void SaveMapDialog::onFileDoubleClicked(QListWidgetItem* item) {
    if (!item || !item->isSelected()) return;
    const QString path = QDir(folder_).filePath(item->text());
    SaveFileName = path.toStdString();
    if (!MayWrite(path)) return KeepOpen();
    SaveMapType = MapTypeIndex() + 1;
    accept();
}

void SaveMapDialog::onFileTypeChosen(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kFileTypes))) return;
    SetMask(kFileTypes[index].mask);
    SetMapTypeIndex(index == kHtmlFileType ? kHtml : index == kSvgFileType ? kSvg : kNcsa);
}

void SaveMapDialog::onHelp() { ShowHelpTopic(kHelpContext); }

}  // namespace quorvel
