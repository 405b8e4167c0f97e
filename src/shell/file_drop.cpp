/*
 * Sorts a drop's local files into one map slot and one picture slot by the name's last suffix, in
 * any letter case, without reading the files.
 */
#include "shell/file_drop.h"

#include <QFileInfo>

namespace quorvel {

bool IsMapFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("map") || IsPageFileName(path);
}

bool IsPageFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

FilesToOpen FilesOfDrop(const QList<QUrl>& urls) {
    FilesToOpen files;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;
        const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
        QString& slot = IsMapFileName(path) ? files.map : files.picture;
        // The first file keeps its slot: of a.gif, b.map and c.png, c.png is left out.
        if (slot.isEmpty()) slot = path;
    }
    return files;
}

bool DropHoldsFiles(const QList<QUrl>& urls) { return !FilesOfDrop(urls).empty(); }

}  // namespace quorvel
