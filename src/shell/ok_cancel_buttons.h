// The OK and Cancel buttons of the editor's own property dialogs, named for
// the tests and the accessibility tree, OK the default button.
#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace quorvel {

struct OkCancelButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
    QPushButton* cancel;
};

// Cancel rejects the dialog; what OK does is the dialog's own.
OkCancelButtons MakeOkCancelButtons(QDialog* dialog, const QString& okText, const QString& cancelText);

}  // namespace quorvel
