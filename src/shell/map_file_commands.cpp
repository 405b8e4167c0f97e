#include "shell/map_file_commands.h"

#include <new>

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

#include "mapfiles/area_texts.h"
#include "storage/file_bytes.h"
#include "mapfiles/map_detection.h"
#include "editing/map_naming.h"
#include "shell/map_list_dialog.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/svg_map_writer.h"
#include "shell/map_file_notices.h"
#include "shell/open_map_dialog.h"
#include "shell/save_map_dialog.h"

namespace quorvel {

namespace {

constexpr const char* kErrorOpeningFile = QT_TRANSLATE_NOOP("MapFileCommands", "Error Opening File");

// The hourglass for one step; the normal cursor however the step ends.
class Hourglass {
public:
    explicit Hourglass(FileCommandHost& host) : host_(host) { host_.SetHourglass(true); }
    ~Hourglass() { host_.SetHourglass(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    FileCommandHost& host_;
};

// The radio group of the Save Map As dialog counts 0 NCSA, 1 CERN, 2 HTML; its
// result 1, 2, 3.
int RadioIndexOf(MapType type) {
    switch (type) {
        case MapType::CERN: return SaveMapDialog::kCern;
        case MapType::HTML: return SaveMapDialog::kHtml;
        case MapType::NCSA: break;
    }
    return SaveMapDialog::kNcsa;
}

MapType TypeOfSaveResult(int saveMapType) {
    switch (saveMapType) {
        case 2: return MapType::CERN;
        case 3: return MapType::HTML;
        default: return MapType::NCSA;
    }
}

std::string OutOfMemoryMessage(const std::string& file) {
    return QCoreApplication::translate("MapFileCommands", "There is not enough memory to open the map %1.")
        .arg(QString::fromStdString(file))
        .toStdString();
}

}  // namespace

MapFileCommands::MapFileCommands(MapModel& doc, FileCommandHost& host, QWidget* dialogParent)
    : doc_(doc), host_(host), dialogParent_(dialogParent) {}

OpenMapDialog& MapFileCommands::openMapDialog() {
    if (!openMapDialog_) openMapDialog_ = new OpenMapDialog(dialogParent_);
    return *openMapDialog_;
}

// Made at the first save, it opens its folder list at the current directory
// then, as every showing does.
SaveMapDialog& MapFileCommands::saveMapDialog() {
    if (!saveMapDialog_) saveMapDialog_ = new SaveMapDialog(dialogParent_);
    return *saveMapDialog_;
}

MapListDialog& MapFileCommands::mapListDialog() {
    if (!mapListDialog_) mapListDialog_ = new MapListDialog(dialogParent_);
    return *mapListDialog_;
}

// The dialogs may already have gone with their parent window.
MapFileCommands::~MapFileCommands() {
    delete openMapDialog_.data();
    delete saveMapDialog_.data();
    delete mapListDialog_.data();
}

MapFileCommands::FileState MapFileCommands::Snapshot() const {
    return {doc_.MapFileName, doc_.MapName, doc_.MapType, doc_.MapUntitled, doc_.MapModified};
}

void MapFileCommands::Restore(const FileState& state) {
    doc_.MapFileName = state.fileName;
    doc_.MapName = state.mapName;
    doc_.MapType = state.type;
    doc_.MapUntitled = state.untitled;
    doc_.MapModified = state.modified;
}

// A map name kept from before stands only while the page still holds it.
bool MapFileCommands::PageHoldsMap(const std::string& fileName, const std::optional<std::string>& mapName) {
    if (!mapName) return false;
    Hourglass busy(host_);
    const std::vector<std::string> names = ListHtmlMaps(fileName);
    return std::find(names.begin(), names.end(), *mapName) != names.end();
}

std::optional<std::string> MapFileCommands::ChooseMapName(const std::string& fileName, int mode,
                                                          const std::string& proposedName) {
    MapListDialog& dialog = mapListDialog();
    PageMapList list;
    {
        Hourglass busy(host_);
        list = ReadPageMapList(fileName);
    }
    // A page that cannot be read (an encoding Quorvel does not know) offers
    // no maps to choose from, nor a place for a new one.
    if (list.problem && WhyUnreadable(fileName) == std::nullopt) {
        host_.ShowError(*list.problem);
        return std::nullopt;
    }
    dialog.Fill(list.names);
    // A new map is offered the map's own name, or one after its file, marked
    // so that what the user types takes its place.
    if (!proposedName.empty()) {
        dialog.mapNameField->setText(QString::fromStdString(proposedName));
        dialog.mapNameField->selectAll();
    }
    dialog.MapListMode = mode;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.MapName;
}

bool MapFileCommands::SaveMap() {
    const FileState before = Snapshot();
    if (doc_.MapUntitled) {
        SaveMapDialog& dialog = saveMapDialog();
        dialog.SaveFileName.clear();
        dialog.AllowSvg(false);
        dialog.SetMapTypeIndex(SaveMapDialog::kNcsa);
        if (!dialog.Execute()) return false;
        doc_.MapFileName = dialog.SaveFileName;
        doc_.MapType = TypeOfSaveResult(dialog.SaveMapType);
    }
    // A new map's first save as HTML chooses its place in the page, even when
    // Map Properties has named it already.
    if (doc_.MapType == MapType::HTML && (doc_.MapName.empty() || before.untitled)) {
        // A cancel here leaves the file and type just chosen as the document's.
        const std::optional<std::string> name =
            ChooseMapName(doc_.MapFileName, kMapListSaving, ProposedMapName(doc_, doc_.MapFileName));
        if (!name) return false;
        doc_.MapName = *name;
    }
    return WriteAndSettle(before);
}

void MapFileCommands::onSaveMap() { SaveMap(); }

void MapFileCommands::onSaveMapAs() {
    const FileState before = Snapshot();
    SaveMapDialog& dialog = saveMapDialog();
    dialog.SaveFileName = doc_.MapFileName;
    dialog.AllowSvg(true);
    dialog.SetMapTypeIndex(RadioIndexOf(doc_.MapType));
    if (!dialog.Execute()) return;
    if (dialog.SaveMapType == SaveMapDialog::kSvg + 1) return ExportSvgMap(dialog.SaveFileName);
    const std::string proposedName = ProposedMapName(doc_, dialog.SaveFileName);
    doc_.MapFileName = dialog.SaveFileName;
    doc_.MapType = TypeOfSaveResult(dialog.SaveMapType);
    if (doc_.MapType == MapType::HTML) {
        const std::optional<std::string> name = ChooseMapName(doc_.MapFileName, kMapListSaving, proposedName);
        if (!name) return;
        doc_.MapName = *name;
    }
    WriteAndSettle(before);
}

void MapFileCommands::ExportSvgMap(const std::string& fileName) {
    FileResult written;
    {
        Hourglass busy(host_);
        written = WriteSvgMapFile(doc_, fileName, host_.ImageName(), host_.ImageSize());
    }
    if (!written.ok) host_.ShowError(written.message);
    else if (!written.warning.empty()) host_.ShowWarning(written.warning);
}

// What common NCSA servers would not read as the editor does, once per save.
void MapFileCommands::WarnOfNcsaServerLimits() {
    if (HasLongNcsaPolygon(doc_)) host_.ShowWarning(LongNcsaPolygonWarning());
    if (HasNegativeNcsaCoordinate(doc_)) host_.ShowWarning(NegativeNcsaCoordinateWarning());
}

// A write that fails is reported, and the document goes back to how the command
// found it: its file, type and name, still marked modified if it was, and the
// title bar unchanged. So a save asked for by the question about unsaved changes
// abandons the command that asked.
bool MapFileCommands::WriteAndSettle(const FileState& before) {
    if (doc_.MapType == MapType::NCSA) WarnOfNcsaServerLimits();
    if (doc_.MapType != MapType::HTML && HasAreaTexts(doc_)) host_.ShowWarning(AreaTextsLostWarning(doc_.MapType));
    // A map the writer refuses (a line break in a URL) gets no warnings of
    // what it would have written.
    if (!ServerMapRefusal(doc_, doc_.MapType)) {
        if (const auto blanks = EncodedBlanksWarning(doc_, doc_.MapType)) host_.ShowWarning(*blanks);
    }
    doc_.MapUntitled = false;
    doc_.MapModified = false;
    FileResult written;
    {
        Hourglass busy(host_);
        written = WriteMapFile(doc_, doc_.MapFileName, doc_.MapType, doc_.MapName, host_.ImageName());
    }
    if (!written.ok) {
        Restore(before);
        host_.ShowError(written.message);
        return false;
    }
    doc_.PageEncoding = doc_.MapType == MapType::HTML ? PageEncodingOfFile(doc_.MapFileName) : std::string();
    if (!written.warning.empty()) host_.ShowWarning(written.warning);
    host_.UpdateTitleBar();
    host_.MapFileSettled();
    return true;
}

// The type and the map of the chosen file are settled first, while the open map
// is still untouched; the document takes them only once the question about
// unsaved changes has let the command go on, so that a Yes there saves the open
// map under its own type and name.
void MapFileCommands::onOpenMap() {
    if (const std::optional<std::string> file = openMapDialog().Choose()) OpenMapFile(*file);
}

std::optional<std::string> MapFileCommands::ChoosePageMap(const std::string& file) {
    if (const std::optional<std::string> why = WhyUnreadable(file)) {
        host_.ShowError(file + ": " + *why);
        return std::nullopt;
    }
    std::vector<std::string> names;
    {
        Hourglass busy(host_);
        names = ListHtmlMaps(file);
    }
    if (names.empty()) {
        host_.ShowError(file + ": the page holds no map with a name");
        return std::nullopt;
    }
    if (names.size() == 1) return names.front();
    return ChooseMapName(file, kMapListOpening);
}

bool MapFileCommands::OpenMapFile(const std::string& file, const std::optional<std::string>& knownMapName) {
    const std::optional<MapChoice> choice = ChooseMapToOpen(file, knownMapName);
    return choice && OpenChosenMap(file, *choice);
}

std::optional<MapFileCommands::MapChoice> MapFileCommands::ChooseMapToOpen(
    const std::string& file, const std::optional<std::string>& knownMapName) {
    // A FIFO, a device or a folder holds no map: refused before anything is
    // asked or read, so that nothing waits on it and the open map stays.
    if (const std::optional<std::string> why = WhyNotRegularFile(file)) {
        host_.ShowError(file + ": " + *why);
        return std::nullopt;
    }
    MapType type = MapType::NCSA;
    std::string mapName;
    try {
        {
            Hourglass busy(host_);
            type = DetectMapType(file);
        }
        if (type == MapType::HTML) {
            // A page beyond what is read as HTML is refused while the open
            // map is still untouched.
            std::optional<std::string> refused;
            {
                Hourglass busy(host_);
                refused = WhyPageIsRefused(file);
            }
            if (refused) {
                host_.ShowError(*refused);
                return std::nullopt;
            }
            const std::optional<std::string> chosen =
                PageHoldsMap(file, knownMapName) ? knownMapName : ChooseMapName(file, kMapListOpening);
            if (!chosen) return std::nullopt;
            mapName = *chosen;
        }
    } catch (const std::bad_alloc&) {
        // Nothing has been asked or changed yet: the open map stays.
        host_.ShowError(OutOfMemoryMessage(file));
        return std::nullopt;
    }
    return MapChoice{type, mapName};
}

bool MapFileCommands::OpenChosenMap(const std::string& file, const MapChoice& choice) {
    if (!host_.QuerySaveChanges()) return false;

    doc_.MapType = choice.type;
    doc_.MapName = choice.mapName;
    ReadResult read;
    try {
        Hourglass busy(host_);
        read = ReadMapFile(doc_, file, static_cast<char>(choice.type), choice.mapName);
    } catch (const std::bad_alloc&) {
        // The question has closed the open map; no half-read map is left.
        EndFailedOpen(OutOfMemoryMessage(file));
        return false;
    }
    switch (read.status) {
        case ReadResult::Status::CannotOpen: EndFailedOpen(QCoreApplication::translate("MapFileCommands", kErrorOpeningFile).toStdString()); return false;
        case ReadResult::Status::ConversionError: EndFailedOpen(read.message); return false;
        case ReadResult::Status::Refused: EndFailedOpen(read.message); return false;
        case ReadResult::Status::Ok: break;
    }
    host_.SetDefaultUrlText(doc_.DefaultURL);
    doc_.MapOpen = true;
    doc_.MapUntitled = false;
    doc_.MapModified = false;
    doc_.SelectedHotSpot = kNoSelection;
    host_.UpdateTitleBar();
    host_.RebuildBuffer();
    host_.ChooseMoveEditTool();
    ShowReadLosses(read);
    host_.MapFileSettled();
    return true;
}

// No map is open now (the question about unsaved changes closed the previous
// one). What a stopped read had put into the table is emptied and the picture
// redrawn, so that no outlines of a map that is not open stay on the screen.
void MapFileCommands::EndFailedOpen(const std::string& message) {
    doc_.ClearHotSpots();
    host_.RebuildBuffer();
    host_.ShowError(message);
}

void MapFileCommands::ShowReadLosses(const ReadResult& read) {
    const std::string lost = ReadLossWarning(doc_.MapFileName, read.droppedHotSpots, read.droppedValues);
    if (!lost.empty()) host_.ShowWarning(lost);
    const std::string adjusted = ReadAdjustmentWarning(doc_.MapFileName, read.roundedValues, read.clampedValues);
    if (!adjusted.empty()) host_.ShowWarning(adjusted);
}

}  // namespace quorvel
