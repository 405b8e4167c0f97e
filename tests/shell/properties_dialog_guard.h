// Random use of the window may open Area Properties (Enter on the drawing
// area, a double click on a HotSpot with Move/Edit): the guard cancels it as
// soon as it is shown, as a user would, which changes nothing. Settle() then
// waits until the window is active again, as it is for a user's next key.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include "shell/area_properties_dialog.h"

namespace quorvel::testsupport {

class CancelAreaProperties : public QObject {
public:
    CancelAreaProperties() { qApp->installEventFilter(this); }

    void Settle(QWidget* window) {
        if (!cancelled_) return;
        cancelled_ = false;
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<AreaPropertiesDialog*>(watched)) {
                cancelled_ = true;
                QTimer::singleShot(0, dialog, &QDialog::reject);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool cancelled_ = false;
};

}  // namespace quorvel::testsupport
