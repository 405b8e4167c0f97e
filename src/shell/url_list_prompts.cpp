/*
 * Shows the two modal boxes about the URL list, each with the caller's error text and an object
 * name by which it can be found.
 */
#include "shell/url_list_prompts.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quorvel {

void ReportUrlListReadError(QWidget* parent, const QString& error) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorvel"), error, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("UrlListReadError"));
    box.exec();
}

bool ConfirmCloseWithoutUrlList(QWidget* parent, const QString& error) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvel"),
                    error + QStringLiteral("\n\n") +
                        QCoreApplication::translate(
                            "UrlListPrompts", "Close Quorvel anyway? The changes to the URL list will be lost."),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("UrlListWriteError"));
    // Enter alone therefore keeps the window open; losing the changes takes a deliberate Yes,
    // since any other result returns false.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace quorvel
