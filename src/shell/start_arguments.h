// The editor's command line, "quorvel [PICTURE] [MAP]" or "quorvel PAGE": the
// files opened at start in place of the Open Image dialog. It is read before
// the application object is made, so that --help and --version answer
// without a display.
#pragma once

#include <QString>
#include <QStringList>

#include "shell/file_drop.h"

namespace quorvel {

struct StartArguments {
    // Full paths, made from the current directory at start. A page named
    // alone is the map, its picture left empty: the page names it.
    FilesToOpen files;
    bool showUsage = false;    // --help or -h
    bool showVersion = false;  // --version or -v
    QString error;             // an unknown option or too many files; empty when none
};

// The command line after the program's name, as the program got it: the
// options of Qt itself (-platform NAME, -style NAME, ...) are passed over, for
// the application object takes them later.
StartArguments ParseStartArguments(const QStringList& arguments);

// The usage text that --help prints and an error ends with.
QString StartUsage();
// "quorvel 0.1.0", what --version prints.
QString StartVersion();

}  // namespace quorvel
