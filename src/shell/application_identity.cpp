#include "shell/application_identity.h"

#include <QApplication>

// Outside any namespace, as Qt's resource initialiser requires. The icon lives
// in a static library, where the linker would otherwise drop it.
static void InitApplicationIconResources() { Q_INIT_RESOURCE(app_icon); }

namespace quorvel {

QString DesktopId() { return QStringLiteral("org.quorvel.quorvel"); }

// The built-in sizes are the hicolor ones made from the icon's SVG source at
// build time (data/icons), put into the program's resources.
QIcon ApplicationIcon() {
    InitApplicationIconResources();
    static const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    QIcon builtIn;
    for (const int size : kSizes)
        builtIn.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(DesktopId()), QSize(size, size));
    return QIcon::fromTheme(DesktopId(), builtIn);
}

void SetApplicationIdentity() {
    // The window titles are the editor's own ("Quorvel - Untitled"), so the
    // name is not set as the display name, which Qt would append to them.
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QGuiApplication::setDesktopFileName(DesktopId());
    QApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace quorvel
