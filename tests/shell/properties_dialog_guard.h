// Random use of the window may open Area Properties (Enter on the drawing
// area, a double click on a HotSpot with Move/Edit): the guard cancels it as
// soon as it opens, as a user would, which changes nothing.
#pragma once

#include <QApplication>
#include <QTimer>

#include "shell/area_properties_dialog.h"

namespace quorvel::testsupport {

class CancelAreaProperties {
public:
    CancelAreaProperties() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<AreaPropertiesDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        timer_.start(2);
    }

private:
    QTimer timer_;
};

}  // namespace quorvel::testsupport
