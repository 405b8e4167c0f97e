/*
 * Loads one map in a fixed order: the file is checked for readability, its type is settled, a
 * page's map name is chosen, and only then is the map read. A step that fails reports its message
 * and gives an empty result, so a caller has nothing to add. What the reader dropped, rounded or
 * clamped is only warned about, and the map is still returned.
 */
#include "cli/map_loading.h"

#include "cli/console.h"
#include "storage/file_bytes.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/map_reader.h"

namespace quorvel::cli {

namespace {

// The map of the page to read: the one asked for, or else the first listed.
std::optional<std::string> ChooseMap(const std::string& fileName, const std::optional<std::string>& mapName) {
    // A given name is passed on unchecked; LoadMap learns from mapFound, after the read, whether
    // the page holds it.
    if (mapName) return mapName;
    const PageMapList list = ReadPageMapList(fileName);
    // Looked at before the names, so that a page that could not be listed is not reported as one
    // without maps.
    if (list.problem) {
        ReportError(*list.problem);
        return std::nullopt;
    }
    const std::vector<std::string>& names = list.names;
    if (names.empty()) {
        ReportError(Quoted(fileName) + " holds no client-side map");
        return std::nullopt;
    }
    return names.front();
}

// "1 HotSpot was", "3 HotSpots were".
std::string CountOf(int count, const std::string& thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? " was" : "s were");
}

// The four counts are independent: one file may give several warnings, and a count of zero gives
// none.
void WarnAboutDropped(const std::string& fileName, const ReadResult& result) {
    if (result.droppedHotSpots > 0) {
        ReportWarning(Quoted(fileName) + ": " + CountOf(result.droppedHotSpots, "HotSpot") +
                      " left out: a map holds at most " + std::to_string(kMaxHotSpots));
    }
    if (result.droppedValues > 0) {
        ReportWarning(Quoted(fileName) + ": " + CountOf(result.droppedValues, "polygon value") +
                      " left out: a polygon holds at most " + std::to_string(kMaxPolygonValues));
    }
    if (result.roundedValues > 0) {
        ReportWarning(Quoted(fileName) + ": " + CountOf(result.roundedValues, "coordinate") +
                      " not whole pixels and rounded to the nearest");
    }
    if (result.clampedValues > 0) {
        ReportWarning(Quoted(fileName) + ": " + CountOf(result.clampedValues, "coordinate") +
                      " beyond -32768 to 32767 and held at the nearer end");
    }
}

}  // namespace

bool CheckReadable(const std::string& fileName) {
    const std::optional<std::string> why = WhyUnreadable(fileName);
    if (!why) return true;
    ReportError("cannot read " + Quoted(fileName) + ": " + *why);
    return false;
}

std::optional<LoadedMap> LoadMap(const std::string& fileName, std::optional<MapType> type,
                                 const std::optional<std::string>& mapName) {
    if (!CheckReadable(fileName)) return std::nullopt;
    LoadedMap loaded;
    loaded.type = type ? *type : DetectMapType(fileName);
    std::string name;
    // Only a page has its maps listed; for the other types a given name goes to the reader as it
    // is, and without one the name stays empty.
    if (loaded.type == MapType::HTML) {
        const auto chosen = ChooseMap(fileName, mapName);
        if (!chosen) return std::nullopt;
        name = *chosen;
    } else if (mapName) {
        name = *mapName;
    }
    // The type travels as a character, so the values of MapType must be the codes the reader
    // knows.
    const ReadResult result = ReadMapFile(loaded.doc, fileName, static_cast<char>(loaded.type), name);
    if (!result.ok()) {
        // The reader's own text: the file and the reason, or the conversion error.
        const bool namesFile = result.status != ReadResult::Status::ConversionError;
        // A conversion error's text lacks the file name, so it is put in front; with the other
        // statuses that would name the file twice.
        ReportError(namesFile ? result.message : Quoted(fileName) + ": " + result.message);
        return std::nullopt;
    }
    // The reader takes a map it cannot find for an empty one; a misspelt name
    // is reported rather than read as a map without HotSpots.
    if (!result.mapFound) {
        ReportError(Quoted(fileName) + ": no map named \"" + name + "\" can be read from the page");
        return std::nullopt;
    }
    WarnAboutDropped(fileName, result);
    loaded.encoding = result.encoding;
    // Set after the read, so that both hold whatever the reader left in the model.
    loaded.doc.MapType = loaded.type;
    loaded.doc.SelectedHotSpot = kNoSelection;
    return loaded;
}

}  // namespace quorvel::cli
