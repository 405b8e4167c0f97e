// Runs test steps while a dialog's modal loop runs, and makes sure the dialog
// ends even when a step fails, so a failing test never hangs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace quorvel::testsupport {

// Schedules steps to run once the modal loop of `dialog` (started by the caller
// right after) is running. If the dialog is still open when they return, it is
// rejected.
inline void WhenModal(QDialog* dialog, std::function<void()> steps) {
    QTimer::singleShot(0, dialog, [dialog, steps = std::move(steps)] {
        steps();
        if (dialog->isVisible()) dialog->reject();
    });
}

}  // namespace quorvel::testsupport
