#include "shell/open_file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "platform/help_viewer.h"
#include "shell/file_filter.h"

namespace quorvel {

namespace {

// The name filters of the open dialogs (kOpenImageFilter, the Open Map
// dialog's), as lupdate collects them; each is translated by its English text.
constexpr const char* kFilterContext = "FileFilter";
[[maybe_unused]] constexpr const char* kFilterNames[] = {
    QT_TRANSLATE_NOOP("FileFilter", "GIF files (*.gif)"),        QT_TRANSLATE_NOOP("FileFilter", "JPEG files (*.jpg)"),
    QT_TRANSLATE_NOOP("FileFilter", "PCX files (*.pcx)"),        QT_TRANSLATE_NOOP("FileFilter", "BMP files (*.bmp)"),
    QT_TRANSLATE_NOOP("FileFilter", "All files (*)"),            QT_TRANSLATE_NOOP("FileFilter", "Server Side Maps (*.map)"),
    QT_TRANSLATE_NOOP("FileFilter", "HTML Client Side (*.htm *.html)"),
    QT_TRANSLATE_NOOP("FileFilter", "JPEG files (*.jpeg)"),      QT_TRANSLATE_NOOP("FileFilter", "PNG files (*.png)"),
    QT_TRANSLATE_NOOP("FileFilter", "WebP files (*.webp)"),      QT_TRANSLATE_NOOP("FileFilter", "TIFF files (*.tif *.tiff)"),
    QT_TRANSLATE_NOOP("FileFilter", "Other pictures"),           QT_TRANSLATE_NOOP("FileFilter", "All pictures"),
};

// A filter by its English text; one whose description was given without its
// patterns ("Other pictures") by its description, the patterns kept.
QString TranslatedFilter(const std::string& filter) {
    const QString whole = QCoreApplication::translate(kFilterContext, filter.c_str());
    if (whole != QString::fromStdString(filter)) return whole;
    const std::size_t patterns = filter.find(" (");
    if (patterns == std::string::npos) return whole;
    const std::string description = filter.substr(0, patterns);
    return QCoreApplication::translate(kFilterContext, description.c_str()) +
           QString::fromStdString(filter.substr(patterns));
}

}  // namespace

OpenFileDialog::OpenFileDialog(QWidget* parent, const QString& title, std::string_view filter, int helpContext)
    : QFileDialog(parent, title) {
    // Qt's own dialog, so that it can carry the Help button.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& f : NameFiltersFromFilter(filter))
        filters << TranslatedFilter(f);
    setNameFilters(filters);
    AddHelpButton(helpContext);
}

void OpenFileDialog::AddHelpButton(int helpContext) {
    auto* buttons = findChild<QDialogButtonBox*>();
    if (!buttons) return;
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName("HelpButton");
    connect(buttons, &QDialogButtonBox::helpRequested, this, [helpContext] { ShowHelpTopic(helpContext); });
}

// selectFile() ignores an empty name, so the name box of Qt's own dialog is
// emptied directly; the dialog never opens with the last file preselected.
void OpenFileDialog::ClearFileName() {
    if (auto* name = findChild<QLineEdit*>("fileNameEdit")) name->clear();
}

std::optional<QString> OpenFileDialog::ChooseFile() {
    setDirectory(QDir::currentPath());
    ClearFileName();
    const bool chosen = exec() == QDialog::Accepted;
    QDir::setCurrent(directory().absolutePath());
    if (!chosen || selectedFiles().isEmpty()) return std::nullopt;
    return selectedFiles().constFirst();
}

bool OpenFileDialog::IsReadOnlyFile(const QString& path) {
    const QFileInfo info(path);
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isFile() && (info.permissions() & kAnyWrite) == 0;
}

// Qt's dialog leaves its name completer's list on screen when Enter or a
// button ends the dialog while the list is up: a blank strip over the window
// that would take the next click or key. It goes with the dialog.
void OpenFileDialog::done(int result) {
    if (auto* name = findChild<QLineEdit*>("fileNameEdit")) {
        if (const QCompleter* completer = name->completer(); completer && completer->popup())
            completer->popup()->hide();
    }
    QFileDialog::done(result);
}

void OpenFileDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.size() == 1 && IsReadOnlyFile(files.first())) {
        QMessageBox::warning(this, windowTitle(), tr("File %1 is read-only.").arg(files.first()), QMessageBox::Ok);
        return;
    }
    QFileDialog::accept();
}

}  // namespace quorvel
