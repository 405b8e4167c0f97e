#include "shell/open_map_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/help_viewer.h"
#include "shell/file_filter.h"

namespace quorvel {

namespace {

constexpr int kHelpContext = 70;
constexpr std::string_view kOpenMapFilter =
    "Server Side Maps (*.map)|*.map|HTML Client Side (*.htm)|*.htm|All files (*.*)|*.*";

QStringList MapNameFilters() {
    QStringList filters;
    for (const std::string& filter : NameFiltersFromFilter(kOpenMapFilter)) filters << QString::fromStdString(filter);
    return filters;
}

}  // namespace

OpenMapDialog::OpenMapDialog(QWidget* parent) : QFileDialog(parent, "Open Map") {
    // Qt's own dialog, so that it can carry the Help button.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(MapNameFilters());
    if (auto* box = findChild<QDialogButtonBox*>()) {
        box->addButton(QDialogButtonBox::Help);
        connect(box, &QDialogButtonBox::helpRequested, this, [] { ShowHelpTopic(kHelpContext); });
    }
}

std::optional<std::string> OpenMapDialog::Choose() {
    setDirectory(QDir::currentPath());
    selectFile(QString());
    const bool chosen = exec() == QDialog::Accepted;
    QDir::setCurrent(directory().absolutePath());
    if (!chosen || selectedFiles().isEmpty()) return std::nullopt;
    return selectedFiles().first().toStdString();
}

bool OpenMapDialog::IsReadOnlyFile(const QString& path) {
    const QFileInfo info(path);
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isFile() && (info.permissions() & kAnyWrite) == 0;
}

void OpenMapDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.size() == 1 && IsReadOnlyFile(files.first())) {
        QMessageBox::warning(this, "Open Map", "File " + files.first() + " is read-only.", QMessageBox::Ok);
        return;
    }
    QFileDialog::accept();
}

}  // namespace quorvel
