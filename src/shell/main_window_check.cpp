// Scale Map, the map check of the Check menu, and the offer to keep a map over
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
#include "shell/main_window.h"
#include "shell/scale_map_dialog.h"

namespace quorvel {

namespace {

QString SizeText(PictureSize size) { return MainWindow::tr("%1 x %2").arg(size.width).arg(size.height); }

// How a finding reads in the Check menu: the HotSpot (index from 0, kind and
// URL), then what is wrong with it.
QString FindingCaption(const MapDocument& doc, const MapFinding& finding) {
    const QString message = QString::fromStdString(finding.Message);
    if (finding.HotSpot == kWholeMap) return MainWindow::tr("Page: %1").arg(message);
    const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(finding.HotSpot)];
    // Menu captions take "&" for a shortcut letter.
    QString url = QString::fromUtf8(h.URL.data(), static_cast<qsizetype>(h.URL.size()));
    url.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return MainWindow::tr("HotSpot %1 %2 \"%3\": %4")
        .arg(finding.HotSpot)
        .arg(QString::fromLatin1(HotSpotKindWord(h.Kind)), url, QString(message).replace(QLatin1Char('&'), QStringLiteral("&&")));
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
    dialog->Prepare(ImageSize());
    if (dialog->exec() != QDialog::Accepted) return;
    if (dialog->XFactor.IsOne() && dialog->YFactor.IsOne()) return;
    ScaleMapAsOneStep(dialog->XFactor, dialog->YFactor);
}

void MainWindow::onCheckMenuOpening() {
    QMenu* menu = menu_.checkMenu;
    menu->clear();
    if (!doc_.MapOpen) {
        menu->addAction(tr("No map is open"))->setEnabled(false);
        return;
    }
    FinishPendingToolEdit();
    MapCheckContext context;
    if (doc_.ImageLoaded && !image_.Image().isNull()) context.Picture = ImageSize();
    // A map of a page shares the page with its other maps.
    if (doc_.MapType == MapType::HTML && !doc_.MapUntitled && QFileInfo::exists(QString::fromStdString(doc_.MapFileName))) {
        context.PageMapNames = ListHtmlMaps(doc_.MapFileName);
    }
    context.ServerLineBytes = ServerLineBytes(doc_, doc_.MapType);
    const std::vector<MapFinding> findings = CheckMap(doc_, context);
    if (findings.empty()) {
        menu->addAction(tr("No problems found"))->setEnabled(false);
        return;
    }
    for (const MapFinding& finding : findings) {
        QAction* item = menu->addAction(FindingCaption(doc_, finding));
        if (finding.HotSpot == kWholeMap) continue;
        const int index = finding.HotSpot;
        connect(item, &QAction::triggered, this, [this, index] { SelectFoundHotSpot(index); });
    }
}

void MainWindow::SelectFoundHotSpot(int index) {
    if (index < 0 || index > doc_.LastHotSpot()) return;  // the map changed since
    FinishPendingToolEdit();
    doc_.SelectedHotSpot = static_cast<std::uint16_t>(index);
    SetHotSpotUrlText(doc_.URL(index));
    RebuildBuffer();
}

bool MainWindow::OfferToKeepMapOver(const QString& file) {
    if (!doc_.MapOpen || doc_.HotSpots.empty() || image_.Image().isNull()) return false;
    Picture candidate;
    if (!candidate.Load(file).ok() || candidate.Size() == image_.Size()) return false;
    const PictureSize from = ImageSize();
    const PictureSize to{candidate.Size().width(), candidate.Size().height()};
    const Answer answer = prompts_->Confirm(
        tr("The new picture is %1 pixels, the map's picture %2. Keep the map and scale it to the new "
           "picture? (No closes the map and starts a new one.)")
            .arg(SizeText(to), SizeText(from)));
    if (answer == Answer::No) return false;
    if (answer == Answer::Cancel) return true;
    image_ = candidate;
    controls_.canvas->SetPicture(image_.Image());
    if (!ScaleMapAsOneStep(FactorBetween(from.width, to.width), FactorBetween(from.height, to.height))) {
        RebuildBuffer();  // the new picture under the map as it was
    }
    UpdateTitleBar();
    return true;
}

}  // namespace quorvel
