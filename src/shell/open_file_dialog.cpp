#include "shell/open_file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "platform/help_viewer.h"
#include "shell/file_filter.h"

namespace quorvel {

OpenFileDialog::OpenFileDialog(QWidget* parent, const QString& title, std::string_view filter, int helpContext)
    : QFileDialog(parent, title) {
    // Qt's own dialog, so that it can carry the Help button.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& f : NameFiltersFromFilter(filter)) filters << QString::fromStdString(f);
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
