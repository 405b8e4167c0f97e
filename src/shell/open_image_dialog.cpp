/*
 * Sets up the shared open dialog with Open Image's title, picture filter and help topic.
 */
#include "shell/open_image_dialog.h"

#include "shell/file_filter.h"

namespace quorvel {

OpenImageDialog::OpenImageDialog(QWidget* parent)
    : OpenFileDialog(parent, tr("Open Image"), kOpenImageFilter, kOpenImageHelpContext) {
    setObjectName("openImageDialog");
}

}  // namespace quorvel
