// OpenImageDialog, the dialog of Open Image: "Open Image", the picture types and help
// topic 40. It starts in the current directory and leaves the current
// directory at the folder it showed last, so that the URL list is looked for
// beside the picture chosen at start.
#pragma once

#include "shell/open_file_dialog.h"

namespace quorvel {

inline constexpr int kOpenImageHelpContext = 40;

class OpenImageDialog : public OpenFileDialog {
    Q_OBJECT
public:
    explicit OpenImageDialog(QWidget* parent = nullptr);

    // Shows the dialog with no file name filled in; the chosen file, or nothing
    // when the user cancels.
    std::optional<QString> Choose() { return ChooseFile(); }
};

}  // namespace quorvel
