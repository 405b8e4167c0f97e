#include "shell/map_opening.h"

#include <QFileInfo>
#include <QStatusBar>

#include "mapfiles/page_picture.h"
#include "shell/file_drop.h"
#include "shell/main_window.h"
#include "shell/map_file_commands.h"

namespace quorvel {

MapOpening::MapOpening(MainWindow& window, MapFileCommands& commands)
    : QObject(&window), window_(window), commands_(commands) {}

QString MapOpening::MapNeedsPicture(const QString& file) {
    return tr("Open a picture before its map: %1 is a map file.").arg(file);
}

// The map is chosen first (its page's list, its checks) while nothing is
// touched; then its picture, with the question about unsaved changes that
// opening a picture asks; then the map, which finds nothing left to ask.
bool MapOpening::Open(const QString& file, const Known& known) {
    window_.FinishPendingToolEdit();
    const bool pictureOpen = window_.Document().ImageLoaded;
    // Only a page can bring a picture of its own; a server map needs one open
    // or kept with it.
    if (!pictureOpen && !IsPageFileName(file) && known.picture.isEmpty()) {
        window_.Prompts().ShowError(MapNeedsPicture(file));
        return false;
    }
    std::optional<std::string> mapName;
    if (known.mapName) mapName = known.mapName->toStdString();
    // With nothing on the screen yet (a page named alone at start, or dropped
    // first), the page's only map is taken without its list.
    if (!pictureOpen && !mapName && IsPageFileName(file)) {
        mapName = commands_.ChoosePageMap(file.toStdString());
        if (!mapName) return false;
    }
    const std::optional<MapFileCommands::MapChoice> choice = commands_.ChooseMapToOpen(file.toStdString(), mapName);
    if (!choice) return false;

    const PictureChoice picture = ChoosePicture(file, choice->type == MapType::HTML, choice->mapName, known);
    if (!picture.file.isEmpty() && !IsOpenPicture(picture.file)) {
        if (!window_.OpenPictureFile(picture.file, false)) return false;  // cancelled: the open map stays
    }
    if (!window_.Document().ImageLoaded) {
        window_.Prompts().ShowError(picture.notFound.isEmpty()
                                        ? MapNeedsPicture(file)
                                        : tr("%1. Open the picture first, then the map.").arg(picture.notFound));
        return false;
    }
    if (!picture.notFound.isEmpty()) {
        window_.statusBar()->showMessage(tr("%1. The map is shown over the open picture.").arg(picture.notFound),
                                         kNoticeMilliseconds);
    }
    return commands_.OpenChosenMap(file.toStdString(), *choice);
}

// A page's own picture first; else the picture the map was kept with, which
// opening reports itself when it has gone.
MapOpening::PictureChoice MapOpening::ChoosePicture(const QString& file, bool isPage, const std::string& mapName,
                                                     const Known& known) const {
    PictureChoice choice;
    if (isPage) {
        const PagePicture found = FindPagePicture(file.toStdString(), mapName);
        if (found.error.empty()) {
            choice.file = QString::fromStdString(found.path);
            return choice;
        }
        choice.notFound = QString::fromStdString(found.error);
    }
    choice.file = known.picture;
    return choice;
}

// The same file by whatever path it was named (a link, "../").
bool MapOpening::IsOpenPicture(const QString& file) const {
    const QString open = QFileInfo(QString::fromStdString(window_.ImageName())).canonicalFilePath();
    return !open.isEmpty() && open == QFileInfo(file).canonicalFilePath();
}

}  // namespace quorvel
