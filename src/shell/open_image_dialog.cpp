#include "shell/open_image_dialog.h"

#include <QDialogButtonBox>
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

std::optional<QString> OpenImageDialog::Choose() {
    setDirectory(QDir::currentPath());
    selectFile(QString());
    const bool chosen = exec() == QDialog::Accepted;
    QDir::setCurrent(directory().absolutePath());
    if (!chosen || selectedFiles().isEmpty()) return std::nullopt;
    return selectedFiles().constFirst();
}

}  // namespace quorvel
