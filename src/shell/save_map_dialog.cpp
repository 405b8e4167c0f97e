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
    {"Server Side Maps (*.map)", "*.map"},
    {"HTML Client Side (*.htm)", "*.htm"},
    {"All files (*.*)", "*"},
};
constexpr int kHtmlFileType = 1;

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

TSaveMapDlg::TSaveMapDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Save Map As");
    BuildControls();
    LayOutControls();
    ConnectHandlers();
    FillDrives();
    SetFolder(QDir::currentPath());
    FilterComboBox1->setCurrentIndex(0);
    SetMask(kFileTypes[0].mask);
    SetMapTypeIndex(kNcsa);
}

void TSaveMapDlg::BuildControls() {
    Label1 = new QLabel("File &Name:", this);
    Edit1 = new QLineEdit(this);
    FileListBox1 = new QListWidget(this);
    Label2 = new QLabel("&Folders:", this);
    Label3 = new QLabel(this);
    Dir = new QListWidget(this);
    Label5 = new QLabel("Dri&ves:", this);
    DriveComboBox1 = new QComboBox(this);
    Label4 = new QLabel("List files of &type:", this);
    FilterComboBox1 = new QComboBox(this);
    for (const FileType& type : kFileTypes) FilterComboBox1->addItem(type.caption);

    RG = new QGroupBox("&Map Type", this);
    types_ = new QButtonGroup(this);
    const char* captions[3] = {"N&SCA Server Side", "&CERN Server Side", "HTM&L Client Side"};
    auto* typeLayout = new QVBoxLayout(RG);
    for (int i = 0; i < 3; ++i) {
        typeButtons_[i] = new QRadioButton(captions[i], RG);
        types_->addButton(typeButtons_[i], i);
        typeLayout->addWidget(typeButtons_[i]);
    }

    OKBtn = new QPushButton("OK", this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    HelpBtn = new QPushButton("&Help", this);

    Label1->setBuddy(Edit1);
    Label2->setBuddy(Dir);
    Label5->setBuddy(DriveComboBox1);
    Label4->setBuddy(FilterComboBox1);
    Label3->setTextFormat(Qt::PlainText);
    Label3->setWordWrap(true);
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Dir->setSelectionMode(QAbstractItemView::SingleSelection);
}

void TSaveMapDlg::LayOutControls() {
    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(FileListBox1, 2, 0);
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(FilterComboBox1, 4, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Dir, 2, 1);
    grid->addWidget(Label5, 3, 1);
    grid->addWidget(DriveComboBox1, 4, 1);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 180);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    buttons->addStretch();
    buttons->addWidget(RG);

    auto* top = new QHBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Edit1, FileListBox1);
    setTabOrder(FileListBox1, FilterComboBox1);
    setTabOrder(FilterComboBox1, Dir);
    setTabOrder(Dir, DriveComboBox1);
    setTabOrder(DriveComboBox1, typeButtons_[0]);
    setTabOrder(typeButtons_[2], OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, HelpBtn);
}

void TSaveMapDlg::ConnectHandlers() {
    connect(OKBtn, &QPushButton::clicked, this, &TSaveMapDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TSaveMapDlg::HelpBtnClick);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TSaveMapDlg::FileListBox1DblClick);
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &TSaveMapDlg::FileListBox1SelectionChange);
    connect(Dir, &QListWidget::itemDoubleClicked, this, &TSaveMapDlg::DirChosen);
    Dir->installEventFilter(new EnterOpensFolder(Dir, [this](QListWidgetItem* item) { DirChosen(item); }));
    // Only a choice of the user counts: activated, not currentIndexChanged.
    connect(FilterComboBox1, &QComboBox::activated, this, &TSaveMapDlg::FilterComboBox1Change);
    connect(DriveComboBox1, &QComboBox::activated, this, &TSaveMapDlg::DriveChosen);
}

void TSaveMapDlg::SetMapTypeIndex(int index) {
    if (index >= 0 && index < 3) typeButtons_[index]->setChecked(true);
}

int TSaveMapDlg::MapTypeIndex() const { return types_->checkedId(); }

// The folder list opens at the current directory: the folder chosen here last
// time, unless an open dialog has moved the current directory since. So the
// folder shown is always the one a typed name goes to.
bool TSaveMapDlg::Execute() {
    Edit1->setFocus();
    FilterComboBox1->setCurrentIndex(0);
    SetMask(kFileTypes[0].mask);
    SetFolder(QDir::currentPath());
    PutPresetName();
    Refresh();
    return exec() == QDialog::Accepted;
}

// Files and folders may have come and gone since the last showing. The lists
// are read again; the file picked last stays picked while it is still there.
void TSaveMapDlg::Refresh() {
    const QList<QListWidgetItem*> selected = FileListBox1->selectedItems();
    const QString picked = selected.isEmpty() ? QString() : selected.first()->text();
    FillFolders();
    FillFiles();
    if (picked.isEmpty()) return;
    const QList<QListWidgetItem*> again = FileListBox1->findItems(picked, Qt::MatchExactly);
    if (again.isEmpty()) return;
    const QSignalBlocker quiet(FileListBox1);  // the name box keeps the preset
    FileListBox1->setCurrentItem(again.first());
}

// A preset that names a folder ("/" is this system's separator) opens the folder
// list there and leaves only the bare name in the box, which is what the name
// check accepts.
void TSaveMapDlg::PutPresetName() {
    const QString preset = QString::fromStdString(SaveFileName);
    const qsizetype slash = preset.lastIndexOf('/');
    if (slash < 0) {
        Edit1->setText(preset);
    } else {
        const QString folder = slash == 0 ? QStringLiteral("/") : preset.left(slash);
        if (QFileInfo(folder).isDir()) SetFolder(folder);
        Edit1->setText(preset.mid(slash + 1));
    }
    Edit1->selectAll();
}

void TSaveMapDlg::SetFolder(const QString& path) {
    const QString folder = CleanFolder(path);
    if (!QFileInfo(folder).isDir()) return;
    if (folder == folder_) return;  // the file list keeps its selection
    folder_ = folder;
    QDir::setCurrent(folder_);
    Label3->setText(folder_);
    for (int i = 0; i < DriveComboBox1->count(); ++i) {
        if (folder_.startsWith(DriveComboBox1->itemData(i).toString())) DriveComboBox1->setCurrentIndex(i);
    }
    FillFolders();
    FillFiles();
}

void TSaveMapDlg::FillDrives() {
    DriveComboBox1->clear();
    for (const QFileInfo& drive : QDir::drives()) {
        DriveComboBox1->addItem(drive.absolutePath(), drive.absolutePath());
    }
}

// The folder's ancestors from the root down, the folder itself, then its
// subfolders, each indented one step further than its parent.
void TSaveMapDlg::FillFolders() {
    Dir->clear();
    QStringList chain;
    for (QDir d(folder_);; ) {
        chain.prepend(d.absolutePath());
        if (!d.cdUp()) break;
    }
    int depth = 0;
    auto add = [this](const QString& caption, const QString& path, int indent) {
        auto* item = new QListWidgetItem(QString(indent * 2, ' ') + caption, Dir);
        item->setData(kPathRole, path);
        return item;
    };
    for (const QString& path : chain) {
        const QString caption = path == "/" ? path : QFileInfo(path).fileName();
        QListWidgetItem* item = add(caption, path, depth++);
        if (path == folder_) Dir->setCurrentItem(item);
    }
    const QDir here(folder_);
    for (const QString& name : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        add(name, here.filePath(name), depth);
    }
}

void TSaveMapDlg::FillFiles() {
    FileListBox1->clear();
    const QDir here(folder_);
    FileListBox1->addItems(here.entryList({mask_}, QDir::Files, QDir::Name));
}

void TSaveMapDlg::SetMask(const QString& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    FillFiles();
}

void TSaveMapDlg::FileListBox1SelectionChange() {
    const QList<QListWidgetItem*> selected = FileListBox1->selectedItems();
    if (!selected.isEmpty()) Edit1->setText(selected.first()->text());
}

void TSaveMapDlg::DirChosen(QListWidgetItem* item) {
    if (item) SetFolder(item->data(kPathRole).toString());
}

void TSaveMapDlg::DriveChosen(int index) { SetFolder(DriveComboBox1->itemData(index).toString()); }

QString TSaveMapDlg::SelectedFilePath() const {
    const QList<QListWidgetItem*> selected = FileListBox1->selectedItems();
    return selected.isEmpty() ? QString() : QDir(folder_).filePath(selected.first()->text());
}

QString TSaveMapDlg::TypedFullPath() const { return QDir(folder_).absoluteFilePath(Edit1->text()); }

void TSaveMapDlg::KeepOpen() { Edit1->setFocus(); }

bool TSaveMapDlg::MayWrite(const QString& path) {
    if (MapTypeIndex() == kHtml || !QFileInfo::exists(path)) return true;
    const auto answer = QMessageBox::warning(this, "Warning", "File " + path + " already exists! Overwrite?",
                                             QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void TSaveMapDlg::OKBtnClick() {
    const QString listed = SelectedFilePath();
    const bool valid = IsValidFileName(Edit1->text().toStdString());
    if (listed.isEmpty() && !valid) return KeepOpen();

    // The names are compared as they are spelt: on this system two names that
    // differ in case only are two files.
    const QString typed = TypedFullPath();
    QString chosen = listed;
    if (listed != typed) {
        if (!valid) {
            QMessageBox::critical(this, "Error", "Invalid File Name!", QMessageBox::Ok);
            return KeepOpen();
        }
        chosen = typed;
    }
    SaveFileName = chosen.toStdString();
    SaveMapType = MapTypeIndex() + 1;
    if (!MayWrite(chosen)) return KeepOpen();
    accept();
}

void TSaveMapDlg::FileListBox1DblClick(QListWidgetItem* item) {
    if (!item || !item->isSelected()) return;
    const QString path = QDir(folder_).filePath(item->text());
    SaveFileName = path.toStdString();
    if (!MayWrite(path)) return KeepOpen();
    SaveMapType = MapTypeIndex() + 1;
    accept();
}

void TSaveMapDlg::FilterComboBox1Change(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kFileTypes))) return;
    SetMask(kFileTypes[index].mask);
    SetMapTypeIndex(index == kHtmlFileType ? kHtml : kNcsa);
}

void TSaveMapDlg::HelpBtnClick() { ShowHelpTopic(kHelpContext); }

}  // namespace quorvel
