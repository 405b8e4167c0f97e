#include "mapfiles/map_reader.h"

#include <optional>
#include <utility>

#include "storage/file_bytes.h"
#include "mapfiles/html_page.h"
#include "mapfiles/page_limits.h"
#include "mapfiles/map_word_rules.h"
#include "mapfiles/map_words.h"
#include "storage/page_file.h"
#include "mapfiles/page_map_reading.h"
#include "mapfiles/page_text.h"

namespace quorvel {

namespace {

void StartDocument(MapModel& doc, const std::string& fileName, const std::string& mapName) {
    doc.HotSpots.clear();
    doc.DefaultURL.clear();
    doc.MapFileName = fileName;
    doc.MapName = mapName;
    doc.PageEncoding.clear();
}

// An NCSA or CERN map file: its lines are read one at a time, so that only the
// map itself and the current line are held, whatever the file's size. The map is read into
// a table of its own, which the document takes once no read error came up:
// nothing of the document changes unless the file could be read.
ReadResult ReadServerMapFile(MapModel& doc, const std::string& fileName, char type, const std::string& name) {
    ReadResult result;
    FileBytes file(fileName);
    MapModel read;
    if (file.IsOpen()) {
        LineStream lines(file);
        ReadServerMapLines(lines, type, read, result);
    }
    if (file.Failed()) {
        ReadResult failed;
        failed.status = ReadResult::Status::CannotOpen;
        failed.message = file.Error();
        return failed;
    }
    doc.HotSpots = std::move(read.HotSpots);
    doc.DefaultURL = std::move(read.DefaultURL);
    doc.MapFileName = fileName;
    doc.MapName = name;
    doc.PageEncoding.clear();
    return result;
}

// A page: read whole and parsed; the map is the first that usemap would pick.
ReadResult ReadPage(MapModel& doc, const std::string& fileName, const std::string& mapName) {
    ReadResult result;
    std::string page;
    // Nothing of the document changes unless the whole file could be read.
    if (const std::optional<std::string> problem = ReadWholePage(fileName, page)) {
        result.status = ReadResult::Status::CannotOpen;
        result.message = fileName + ": " + *problem;
        return result;
    }
    std::string problem;
    const std::optional<PageText> text = PageText::Decode(page, problem);
    if (!text) {
        result.status = ReadResult::Status::CannotOpen;
        result.message = fileName + ": " + problem;
        return result;
    }
    const HtmlPage html(text->Utf8());
    if (html.Refusal()) {
        result.status = ReadResult::Status::Refused;
        result.message = fileName + ": " + *html.Refusal();
        return result;
    }
    result.encoding = text->EncodingName();
    StartDocument(doc, fileName, mapName);
    doc.PageEncoding = result.encoding;
    const PageMap* map = html.FindMap(mapName);
    result.mapFound = map != nullptr;
    if (map == nullptr) return result;
    PageMapReading reading = ReadPageMap(html, *map);
    doc.HotSpots = std::move(reading.hotSpots);
    doc.DefaultURL = std::move(reading.defaultURL);
    result.droppedHotSpots = reading.droppedHotSpots;
    result.droppedValues = reading.droppedValues;
    result.roundedValues = reading.roundedValues;
    result.clampedValues = reading.clampedValues;
    return result;
}

}  // namespace

ReadResult ReadMapFile(MapModel& doc, const std::string& fileName, char type, const std::string& mapName) {
    // The name as given: one listed from a page is whole, however long.
    const std::string& name = mapName;
    if (type == 'n' || type == 'c') return ReadServerMapFile(doc, fileName, type, name);
    if (type == 'h') return ReadPage(doc, fileName, name);
    // Another type character reads an empty map (the file is still opened).
    ReadResult result;
    FileBytes file(fileName);
    if (file.Failed()) {
        result.status = ReadResult::Status::CannotOpen;
        result.message = file.Error();
        return result;
    }
    StartDocument(doc, fileName, name);
    return result;
}

}  // namespace quorvel
