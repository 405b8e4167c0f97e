// The editor's command line, "quorvel [PICTURE] [MAP]": the files opened at
// start in place of the Open Image dialog.
#pragma once

#include <QString>
#include <QStringList>

#include "shell/file_drop.h"

namespace quorvel {

// The command line after the program's name (Qt's own options already taken
// out by QApplication).
struct StartArguments {
    FilesToOpen files;       // full paths, made from the current directory at start
    bool showUsage = false;  // --help or -h
    QString error;           // an unknown option or too many files; empty when none
};
StartArguments ParseStartArguments(const QStringList& arguments);

// The usage text that --help prints and an error ends with.
QString StartUsage();

}  // namespace quorvel
