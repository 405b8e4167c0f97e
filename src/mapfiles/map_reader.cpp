#include "mapfiles/map_reader.h"

#include <cstdint>
#include <utility>

#include "mapfiles/file_bytes.h"
#include "mapfiles/map_word_rules.h"
#include "mapfiles/map_words.h"
#include "mapfiles/page_insertion.h"
#include "mapfiles/text_match.h"

namespace quorvel {

namespace {

// The stretch of the file whose words are read: [begin, end), end -1 meaning
// the end of the file.
struct Region {
    std::int64_t begin = 0;
    std::int64_t end = -1;
    bool empty = false;
};

// From the "<" of the map's start tag (found as the page insertion finds it)
// to the "<" of the first end tag after it; without both there are no words.
Region LocateHtmlMap(FileBytes& file, const std::string& mapName) {
    const TextMatch start = text_match::Search(file, text_match::Pattern(MapStartPattern(mapName)), 0);
    if (!start.Found()) return {0, 0, true};
    const TextMatch end = text_match::Search(file, text_match::Pattern("</"), start.first);
    if (!end.Found()) return {0, 0, true};
    return {start.first, end.first, false};
}

Region RegionFor(FileBytes& file, char type, const std::string& mapName) {
    if (type == 'h') return LocateHtmlMap(file, mapName);
    return {0, 0, true};  // any other type than the three reads no words
}

// The bytes of the region, read in blocks.
std::string ReadRegion(FileBytes& file, const Region& region) {
    std::string bytes;
    if (region.empty) return bytes;
    std::int64_t pos = region.begin;
    while (region.end < 0 || pos < region.end) {
        std::string_view block = file.BlockAt(pos);
        if (block.empty()) break;
        if (region.end >= 0 && region.end - pos < static_cast<std::int64_t>(block.size())) {
            block = block.substr(0, static_cast<std::size_t>(region.end - pos));
        }
        bytes += block;
        pos += static_cast<std::int64_t>(block.size());
    }
    return bytes;
}

// An NCSA or CERN map file: its words are walked as the file is read, so that
// only the map itself is held, whatever the file's size. The map is read into
// a table of its own, which the document takes once no read error came up:
// nothing of the document changes unless the file could be read.
ReadResult ReadServerMapFile(MapDocument& doc, const std::string& fileName, char type, const std::string& name) {
    ReadResult result;
    FileBytes file(fileName);
    MapDocument read;
    if (file.IsOpen()) {
        WordStream words(file, 0, -1);
        ReadServerMapWords(words, type, read, result);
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
    return result;
}

}  // namespace

ReadResult ReadMapFile(MapDocument& doc, const std::string& fileName, char type, const std::string& mapName) {
    if (type == 'n' || type == 'c') return ReadServerMapFile(doc, fileName, type, LimitText(mapName));
    ReadResult result;
    FileBytes file(fileName);
    const std::string name = LimitText(mapName);
    const Region region = RegionFor(file, type, name);
    const std::string bytes = ReadRegion(file, region);
    // Nothing of the document changes unless the whole file could be read.
    if (file.Failed()) {
        result.status = ReadResult::Status::CannotOpen;
        result.message = file.Error();
        return result;
    }
    doc.HotSpots.clear();
    doc.DefaultURL.clear();
    doc.MapFileName = fileName;
    doc.MapName = name;
    ReadMapWords(CutWords(bytes), type, doc, result);
    return result;
}

}  // namespace quorvel
