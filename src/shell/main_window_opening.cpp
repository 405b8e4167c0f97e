// The main window's ways of opening files by hand: a picture or a map file
// dropped on the window, the files named on the command line, and File > Open
// Recent; and the window's layout kept in the profile. Each goes through the
// steps of Open Image and Open Map, with their questions and messages.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "platform/recent_maps.h"
#include "shell/main_window.h"
#include "shell/zoom_commands.h"
#include "shell/map_file_commands.h"
#include "shell/map_opening.h"

namespace quorvel {
namespace {

// "&1 world.map [countries] (world.png)", the number the item's key.
QString RecentItemCaption(int number, const RecentMap& entry) {
    QString caption = QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(entry.mapFile).fileName());
    if (!entry.mapName.isEmpty()) caption += QStringLiteral(" [%1]").arg(entry.mapName);
    if (!entry.picture.isEmpty()) caption += QStringLiteral(" (%1)").arg(QFileInfo(entry.picture).fileName());
    return caption;
}

}  // namespace

bool MainWindow::OpenPictureFile(const QString& file, bool offerToKeepMap) {
    FinishPendingToolEdit();
    if (offerToKeepMap && OfferToKeepMapOver(file)) return false;  // the map stays, on the new picture or the old
    if (!QuerySaveChanges()) return false;  // the picture is not opened
    LoadPicture(file);
    onNewMap();  // finds nothing modified and asks nothing
    return true;
}

bool MainWindow::OpenMapFile(const QString& file, const std::optional<QString>& mapName) {
    FinishPendingToolEdit();
    if (!doc_.ImageLoaded) {
        prompts_->ShowError(MapOpening::MapNeedsPicture(file));
        return false;
    }
    std::optional<std::string> name;
    if (mapName) name = mapName->toStdString();
    return fileCommands_->OpenMapFile(file.toStdString(), name);
}

// A map opens as Open Map opens it, over the picture named with it, else a
// page's over the picture the page shows. A picture alone is opened as Open
// Image opens it, with the question about keeping the open map on it.
void MainWindow::OpenFiles(const FilesToOpen& files) {
    if (!files.map.isEmpty()) {
        mapOpening_->Open(files.map, {std::nullopt, files.picture, !files.picture.isEmpty()});
        return;
    }
    if (!files.picture.isEmpty()) OpenPictureFile(files.picture, true);
}

void MainWindow::SetStartFiles(const FilesToOpen& files) { startFiles_ = files; }

// ---- Dropping files on the window ----

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && DropHoldsFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls() && DropHoldsFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
}

// The files open once the drop has ended, so that the program they were
// dragged from is not kept waiting by the questions and dialogs on the way.
void MainWindow::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) return;
    const FilesToOpen files = FilesOfDrop(event->mimeData()->urls());
    if (files.empty()) return;
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, files] { OpenFiles(files); });
}

// ---- File > Open Recent ----

// Called each time a map is read from or written to its file.
void MainWindow::RememberRecentMap() {
    const QString picture = image_.ImageName() == QLatin1String("file not found") ? QString() : image_.ImageName();
    recentMaps_ = WithRecentMap(recentMaps_, RecentMap{QString::fromStdString(doc_.MapFileName),
                                                       QString::fromStdString(doc_.MapName), picture});
    RebuildRecentMenu();
    const QString error = WriteRecentMaps(recentMaps_);
    if (!error.isEmpty()) prompts_->ShowError(error);
}

void MainWindow::RebuildRecentMenu() {
    QMenu* menu = menu_.openRecentMenu;
    menu->clear();
    for (std::size_t i = 0; i < recentMaps_.size(); ++i) {
        QAction* item = menu->addAction(RecentItemCaption(static_cast<int>(i) + 1, recentMaps_[i]));
        item->setToolTip(recentMaps_[i].mapFile);
        connect(item, &QAction::triggered, this, [this, i] { onOpenRecentMap(static_cast<int>(i)); });
    }
    menu->setEnabled(!recentMaps_.empty());
}

// The map opens as Open Map opens it, by its name in its page, over the
// picture its page shows or else the one it was kept with.
void MainWindow::onOpenRecentMap(int index) {
    if (index < 0 || index >= static_cast<int>(recentMaps_.size())) return;
    const RecentMap entry = recentMaps_[static_cast<std::size_t>(index)];
    mapOpening_->Open(entry.mapFile, {entry.mapName.isEmpty() ? std::nullopt : std::optional<QString>(entry.mapName),
                                      entry.picture});
}

// ---- The window's layout ----

void MainWindow::RestoreWindowLayout() {
    const WindowLayout layout = ReadWindowLayout();
    if (!layout.geometry.isEmpty()) restoreGeometry(layout.geometry);
    if (!layout.state.isEmpty()) restoreState(layout.state);
    if (layout.zoom) zoom_->SetZoomFactor(*layout.zoom);
}

}  // namespace quorvel
