#include "shell/open_image_dialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/help_viewer.h"
#include "shell/file_filter.h"

namespace quorvel {

OpenImageDialog::OpenImageDialog(QWidget* parent) : QFileDialog(parent) {
    setObjectName("OpenDlg");
    setWindowTitle("Open Image");
    // Qt's own dialog, so that it can carry the Help button.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& filter : NameFiltersFromFilter(kOpenImageFilter))
        filters << QString::fromStdString(filter);
    setNameFilters(filters);
    AddHelpButton();
}

void OpenImageDialog::AddHelpButton() {
    auto* buttons = findChild<QDialogButtonBox*>();
    if (!buttons) return;
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName("HelpButton");
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { ShowHelpTopic(kOpenImageHelpContext); });
}

// selectFile() ignores an empty name, so the name box of Qt's own dialog is
// emptied directly; the dialog never opens with the last file preselected.
void OpenImageDialog::ClearFileName() {
    if (auto* name = findChild<QLineEdit*>("fileNameEdit")) name->clear();
}

std::optional<QString> OpenImageDialog::Choose() {
    setDirectory(QDir::currentPath());
    ClearFileName();
    const bool chosen = exec() == QDialog::Accepted;
    QDir::setCurrent(directory().absolutePath());
    if (!chosen || selectedFiles().isEmpty()) return std::nullopt;
    return selectedFiles().constFirst();
}

}  // namespace quorvel
