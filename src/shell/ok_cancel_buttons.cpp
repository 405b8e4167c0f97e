/*
 * Builds a dialog's row of OK and Cancel; the box is the dialog's child and owns both buttons, so
 * the returned pointers live no longer than the dialog.
 */
#include "shell/ok_cancel_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace quorvel {

OkCancelButtons MakeOkCancelButtons(QDialog* dialog, const QString& okText, const QString& cancelText) {
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* ok = box->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setText(okText);
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setText(cancelText);
    // OK gets no connection here, so the caller must add one.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {box, ok, cancel};
}

}  // namespace quorvel
