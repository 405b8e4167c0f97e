// What the desktop knows the editor by: its name, the id of its desktop entry
// (also its icon's name in the icon theme) and its window icon.
#pragma once

#include <QIcon>
#include <QString>

namespace quorvel {

// The reverse-DNS id of the desktop entry, the AppStream metainfo and the
// icon: org.quorvel.quorvel.desktop, org.quorvel.quorvel.png.
QString DesktopId();

// The application icon: the icon theme's, where it has one of that name (an
// installed Quorvel), else the sizes built into the program.
QIcon ApplicationIcon();

// Sets the application's name, desktop entry and window icon; needs the
// application object.
void SetApplicationIdentity();

}  // namespace quorvel
