// Which files the user hands the editor by hand: dropped on the window, or
// named on the command line ("quorvel [PICTURE] [MAP]"). A file is taken for
// a map when its name ends as the Open Map dialog's map files do (.map, .htm,
// .html); any other file is taken for a picture.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace quorvel {

bool IsMapFileName(const QString& path);

// What to open, each a full path or empty: the picture first, then the map.
struct FilesToOpen {
    QString picture;
    QString map;
    bool empty() const { return picture.isEmpty() && map.isEmpty(); }
};

// Of the dropped URLs, the first picture and the first map among the local
// files; other URLs (web addresses, more files) are left.
FilesToOpen FilesOfDrop(const QList<QUrl>& urls);
// Whether a drop of these URLs holds anything to open.
bool DropHoldsFiles(const QList<QUrl>& urls);

// The command line after the program's name (Qt's own options already taken
// out by QApplication).
struct StartArguments {
    FilesToOpen files;  // full paths, made from the current directory at start
    bool showUsage = false;  // --help or -h
    QString error;           // an unknown option or too many files; empty when none
};
StartArguments ParseStartArguments(const QStringList& arguments);

// The usage text that --help prints and an error ends with.
QString StartUsage();

}  // namespace quorvel
