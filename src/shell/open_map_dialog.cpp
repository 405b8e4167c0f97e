/*
 * Sets up the shared open dialog for map files and hands the chosen path on as UTF-8 in a
 * std::string.
 */
#include "shell/open_map_dialog.h"

namespace quorvel {

namespace {

constexpr int kHelpContext = 70;
// A semicolon parts two patterns of one type, as in *.htm;*.html.
constexpr std::string_view kOpenMapFilter =
    "Server Side Maps (*.map)|*.map|HTML Client Side (*.htm *.html)|*.htm;*.html|All files (*.*)|*.*";

}  // namespace

OpenMapDialog::OpenMapDialog(QWidget* parent) : OpenFileDialog(parent, tr("Open Map"), kOpenMapFilter, kHelpContext) {}

std::optional<std::string> OpenMapDialog::Choose() {
    const std::optional<QString> file = ChooseFile();
    if (!file) return std::nullopt;
    return file->toStdString();
}

}  // namespace quorvel
