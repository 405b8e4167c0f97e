// The Open Map dialog: "Open Map", the map file types and help topic 70; the
// current directory left at the folder it showed last.
#pragma once

#include <optional>
#include <string>

#include "shell/open_file_dialog.h"

namespace quorvel {

class OpenMapDialog : public OpenFileDialog {
    Q_OBJECT

public:
    explicit OpenMapDialog(QWidget* parent = nullptr);

    // Shows the dialog with an empty file name in the current directory. The
    // chosen existing file, or none when the user cancelled.
    std::optional<std::string> Choose();
};

}  // namespace quorvel
