// Which files a drop on the editor's window opens, and as what. A file is
// taken for a map when its name ends as the Open Map dialog's map files do
// (.map, .htm, .html); any other file is taken for a picture.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace quorvel {

bool IsMapFileName(const QString& path);
// Whether the name is a page's (.htm, .html): a map file that can also name
// its picture.
bool IsPageFileName(const QString& path);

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

}  // namespace quorvel
