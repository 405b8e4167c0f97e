#include "mapfiles/map_reader.h"

#include <optional>
#include <utility>

#include "mapfiles/file_bytes.h"
#include "mapfiles/html_page.h"
#include "mapfiles/map_word_rules.h"
#include "mapfiles/map_words.h"
#include "mapfiles/page_file.h"
#include "mapfiles/page_map_reading.h"

namespace quorvel {

namespace {

// The whole file of an NCSA or CERN map, read in blocks.
std::string ReadAllBlocks(FileBytes& file) {
    std::string bytes;
    for (std::int64_t pos = 0;;) {
        const std::string_view block = file.BlockAt(pos);
        if (block.empty()) break;
        bytes += block;
        pos += static_cast<std::int64_t>(block.size());
    }
    return bytes;
}

void StartDocument(MapDocument& doc, const std::string& fileName, const std::string& mapName) {
    doc.HotSpots.clear();
    doc.DefaultURL.clear();
    doc.MapFileName = fileName;
    doc.MapName = mapName;
}

ReadResult ReadPage(MapDocument& doc, const std::string& fileName, const std::string& mapName) {
    ReadResult result;
    std::string page;
    // Nothing of the document changes unless the whole file could be read.
    if (const std::optional<std::string> problem = ReadWholeFile(fileName, page)) {
        result.status = ReadResult::Status::CannotOpen;
        result.message = fileName + ": " + *problem;
        return result;
    }
    StartDocument(doc, fileName, mapName);
    const HtmlPage html(page);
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

ReadResult ReadMapFile(MapDocument& doc, const std::string& fileName, char type, const std::string& mapName) {
    const std::string name = LimitText(mapName);
    if (type == 'h') return ReadPage(doc, fileName, name);
    ReadResult result;
    FileBytes file(fileName);
    // Another type character reads an empty map (the file is still opened).
    const std::string bytes = type == 'n' || type == 'c' ? ReadAllBlocks(file) : std::string();
    // Nothing of the document changes unless the whole file could be read.
    if (file.Failed()) {
        result.status = ReadResult::Status::CannotOpen;
        result.message = file.Error();
        return result;
    }
    StartDocument(doc, fileName, name);
    ReadMapWords(CutWords(bytes), type, doc, result);
    return result;
}

}  // namespace quorvel
