// Scale Map, the map check of the Check menu with its findings panel, and the offer to keep a map over
// a picture of another size.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "editing/map_canvas.h"
#include "editing/map_check.h"
#include "editing/map_scaling.h"
#include "editing/undo/map_commands.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/map_source.h"
#include "shell/check_findings_dock.h"
#include "shell/hotspot_list_dock.h"
#include "shell/edit_menu_commands.h"
#include "shell/hotspot_list_commands.h"
#include "shell/main_window.h"
#include "shell/set_edit_commands.h"
#include "shell/scale_map_dialog.h"

namespace quorvel {

namespace {

QString SizeText(PictureSize size) { return MainWindow::tr("%1 x %2").arg(size.width).arg(size.height); }

// How a finding reads in its panel: the HotSpot (numbered from 1 as the
// HotSpot list counts its rows, kind, URL and alt text), then what is wrong
// with it.
QString FindingCaption(const MapModel& doc, const MapFinding& finding) {
    const QString message = QString::fromStdString(finding.Message);
    if (finding.HotSpot == kWholeMap) return MainWindow::tr("Page: %1").arg(message);
    const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(finding.HotSpot)];
    const QString url = QString::fromUtf8(h.URL.data(), static_cast<qsizetype>(h.URL.size()));
    const QString kind = QString::fromLatin1(HotSpotKindWord(h.Kind));
    if (!h.Alt) return MainWindow::tr("HotSpot %1 %2 \"%3\": %4").arg(finding.HotSpot + 1).arg(kind, url, message);
    return MainWindow::tr("HotSpot %1 %2 \"%3\" (%4): %5")
        .arg(finding.HotSpot + 1)
        .arg(kind, url, QString::fromStdString(*h.Alt), message);
}

}  // namespace

ScaleMapDialog* MainWindow::scaleMapDialog() {
    if (!scaleMapDialog_) scaleMapDialog_ = new ScaleMapDialog(this);
    return scaleMapDialog_;
}

PictureSize MainWindow::ImageSize() const { return {image_.Size().width(), image_.Size().height()}; }

// The whole scaling is one step of the history: every HotSpot's values before
// and after. A refused scaling changes nothing and says why.
bool MainWindow::ScaleMapAsOneStep(const ScaleFactor& xFactor, const ScaleFactor& yFactor) {
    std::vector<EntryValues> before;
    before.reserve(doc_.HotSpots.size());
    for (int i = 0; i <= doc_.LastHotSpot(); ++i) before.push_back(ValuesOf(doc_, i));
    const ScaleResult scaled = ScaleMap(doc_, xFactor, yFactor);
    if (!scaled.ok) {
        prompts_->ShowError(QString::fromStdString(scaled.message));
        return false;
    }
    std::vector<EntryValues> after;
    after.reserve(before.size());
    for (int i = 0; i <= doc_.LastHotSpot(); ++i) after.push_back(ValuesOf(doc_, i));
    ApplyStep(new ReplaceValuesCommand(doc_, std::move(before), std::move(after), tr("Scale Map"),
                                       Applied::Already));
    return true;
}

void MainWindow::onScaleMap() {
    if (!doc_.MapOpen) return;
    FinishPendingToolEdit();
    ScaleMapDialog* dialog = scaleMapDialog();
    if (edit_->Several().ScaleSelection(*dialog)) return;
    dialog->Prepare(ImageSize());
    if (dialog->exec() != QDialog::Accepted) return;
    if (dialog->XFactor.IsOne() && dialog->YFactor.IsOne()) return;
    ScaleMapAsOneStep(dialog->XFactor, dialog->YFactor);
}

// The findings open in their own panel (a page's many findings overflow a
// menu), under the HotSpot list, where it takes nothing of the drawing area's
// height; the panel starts hidden and opens at the first check.
void MainWindow::CreateCheckFindings() {
    checkFindingsDock_ = new CheckFindingsDock(this);
    splitDockWidget(list_->Dock(), checkFindingsDock_, Qt::Vertical);
    checkFindingsDock_->hide();
    connect(checkFindingsDock_, &CheckFindingsDock::hotSpotChosen, list_, &HotSpotListCommands::onHotSpotRowChosen);
    connect(checkFindingsDock_, &CheckFindingsDock::checkAgainRequested, this, &MainWindow::onCheckMap);
}

void MainWindow::onCheckMenuOpening() { menu_.checkMapAction->setEnabled(doc_.MapOpen); }

void MainWindow::onCheckMap() {
    if (!doc_.MapOpen) return;
    FinishPendingToolEdit();
    MapCheckContext context;
    if (doc_.ImageLoaded && !image_.Image().isNull()) context.Picture = ImageSize();
    // A map of a page shares the page with its other maps.
    if (doc_.MapType == MapType::HTML && !doc_.MapUntitled && QFileInfo::exists(QString::fromStdString(doc_.MapFileName))) {
        context.PageMapNames = ListHtmlMaps(doc_.MapFileName);
    }
    context.ServerLineBytes = ServerLineBytes(doc_, doc_.MapType);
    std::vector<CheckFindingsDock::Row> rows;
    for (const MapFinding& finding : CheckMap(doc_, context)) {
        rows.push_back({FindingCaption(doc_, finding), finding.Kind, finding.HotSpot});
    }
    checkFindingsDock_->ShowFindings(rows);
    checkFindingsDock_->show();
    checkFindingsDock_->raise();
}

// Keep As It Is puts the new picture under the map as it stands; Scale makes
// the map fit it (one step of the history); Cancel opens nothing.
bool MainWindow::OfferToKeepMapOver(const QString& file) {
    if (!doc_.MapOpen || doc_.HotSpots.empty() || image_.Image().isNull()) return false;
    Picture candidate;
    if (!candidate.Load(file).ok() || candidate.Size() == image_.Size()) return false;
    const PictureSize from = ImageSize();
    const PictureSize to{candidate.Size().width(), candidate.Size().height()};
    const SizeAnswer answer = prompts_->AskAboutMapSize(
        tr("The new picture is %1 pixels, the map's picture %2. Keep the map as it is over the new picture, or "
           "scale it to the new picture?")
            .arg(SizeText(to), SizeText(from)));
    if (answer == SizeAnswer::Cancel) return true;
    image_ = candidate;
    controls_.canvas->SetPicture(image_.Image());
    // A map kept as it is, or one whose scaling was refused, lies over the new picture unchanged.
    if (answer == SizeAnswer::KeepAsItIs ||
        !ScaleMapAsOneStep(FactorBetween(from.width, to.width), FactorBetween(from.height, to.height))) {
        RebuildBuffer();
    }
    document_.AnnounceFile();
    return true;
}

}  // namespace quorvel
