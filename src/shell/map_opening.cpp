#include "shell/map_opening.h"

#include <QFileInfo>
#include <QStatusBar>

#include "mapfiles/page_picture.h"
#include "platform/picture.h"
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
// touched, and the question about its size asked; then its picture, with the
// question about unsaved changes that opening a picture asks; then the map,
// which finds nothing left to ask.
bool MapOpening::Open(const QString& file, const Known& known) {
    window_.FinishPendingToolEdit();
    const std::optional<MapFileCommands::MapChoice> choice = ChooseMap(file, known);
    if (!choice) return false;
    const PictureChoice picture = ChoosePicture(file, choice->type == MapType::HTML, choice->mapName, known);
    const std::optional<Scaling> scaling = ScalingTo(picture);
    const SizeAnswer answer = scaling ? AskAboutShownSize(file, choice->mapName, *scaling) : SizeAnswer::KeepAsItIs;
    if (answer == SizeAnswer::Cancel || !PutPictureUnderMap(file, picture)) return false;
    if (!commands_.OpenChosenMap(file.toStdString(), *choice)) return false;
    if (answer == SizeAnswer::Scale) window_.ScaleMapAsOneStep(scaling->x, scaling->y);
    if (!picture.notFound.isEmpty()) {
        window_.statusBar()->showMessage(tr("%1. The map is shown over the open picture.").arg(picture.notFound),
                                         kNoticeMilliseconds);
    }
    return true;
}

std::optional<MapFileCommands::MapChoice> MapOpening::ChooseMap(const QString& file, const Known& known) {
    const bool pictureOpen = window_.Model().ImageLoaded;
    // Only a page can bring a picture of its own; a server map needs one open
    // or kept with it.
    if (!pictureOpen && !IsPageFileName(file) && known.picture.isEmpty()) {
        window_.Prompts().ShowError(MapNeedsPicture(file));
        return std::nullopt;
    }
    std::optional<std::string> mapName;
    if (known.mapName) mapName = known.mapName->toStdString();
    // With nothing on the screen yet (a page named alone at start, or dropped
    // first), the page's only map is taken without its list.
    if (!pictureOpen && !mapName && IsPageFileName(file)) {
        mapName = commands_.ChoosePageMap(file.toStdString());
        if (!mapName) return std::nullopt;
    }
    return commands_.ChooseMapToOpen(file.toStdString(), mapName);
}

SizeAnswer MapOpening::AskAboutShownSize(const QString& file, const std::string& mapName, const Scaling& scaling) {
    return window_.Prompts().AskAboutMapSize(
        tr("The map \"%1\" of %2 is drawn for its picture shown at %3 pixels, as the page's <img> gives; the "
           "picture is %4 pixels. Keep the map as it is over the picture, or scale it to the picture?")
            .arg(QString::fromStdString(mapName), file,
                 MainWindow::tr("%1 x %2").arg(scaling.shown.width).arg(scaling.shown.height),
                 MainWindow::tr("%1 x %2").arg(scaling.under.width).arg(scaling.under.height)));
}

// False when the map is not to open: the question about unsaved changes
// cancelled, or no picture to lie over.
bool MapOpening::PutPictureUnderMap(const QString& file, const PictureChoice& picture) {
    if (!picture.file.isEmpty() && !IsOpenPicture(picture.file) && !window_.OpenPictureFile(picture.file, false))
        return false;
    if (!window_.Model().ImageLoaded) {
        window_.Prompts().ShowError(picture.notFound.isEmpty()
                                        ? MapNeedsPicture(file)
                                        : tr("%1. Open the picture first, then the map.").arg(picture.notFound));
        return false;
    }
    return true;
}

std::optional<PictureSize> MapOpening::SizeUnder(const PictureChoice& picture) const {
    if (picture.file.isEmpty() || IsOpenPicture(picture.file)) {
        if (!window_.Model().ImageLoaded || window_.ImageSize() == PictureSize{}) return std::nullopt;
        return window_.ImageSize();
    }
    Picture candidate;
    if (!candidate.Load(picture.file).ok()) return std::nullopt;  // opening it says why
    return PictureSize{candidate.Size().width(), candidate.Size().height()};
}

// A side the page leaves out follows the other, as a browser keeps the
// picture's proportions.
std::optional<MapOpening::Scaling> MapOpening::ScalingTo(const PictureChoice& picture) const {
    if (!picture.shownWidth && !picture.shownHeight) return std::nullopt;
    const std::optional<PictureSize> size = SizeUnder(picture);
    if (!size || size->width <= 0 || size->height <= 0) return std::nullopt;
    Scaling scaling;
    scaling.under = *size;
    if (picture.shownWidth && picture.shownHeight) {
        scaling.x = FactorBetween(*picture.shownWidth, size->width);
        scaling.y = FactorBetween(*picture.shownHeight, size->height);
        scaling.shown = {*picture.shownWidth, *picture.shownHeight};
    } else if (picture.shownWidth) {
        scaling.x = scaling.y = FactorBetween(*picture.shownWidth, size->width);
        scaling.shown = {*picture.shownWidth,
                         static_cast<int>(ScaledValue(size->height, FactorBetween(size->width, *picture.shownWidth)))};
    } else {
        scaling.x = scaling.y = FactorBetween(*picture.shownHeight, size->height);
        scaling.shown = {static_cast<int>(ScaledValue(size->width, FactorBetween(size->height, *picture.shownHeight))),
                         *picture.shownHeight};
    }
    if (scaling.x.IsOne() && scaling.y.IsOne()) return std::nullopt;
    return scaling;
}

// A picture named with the map; else a page's own picture; else the picture
// the map was kept with. Opening a picture reports itself when it has gone.
MapOpening::PictureChoice MapOpening::ChoosePicture(const QString& file, bool isPage, const std::string& mapName,
                                                     const Known& known) const {
    PictureChoice choice;
    if (isPage) {
        const PagePicture found = FindPagePicture(file.toStdString(), mapName);
        choice.shownWidth = found.shownWidth;
        choice.shownHeight = found.shownHeight;
        if (known.pictureNamed) {
            choice.file = known.picture;
            return choice;
        }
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
