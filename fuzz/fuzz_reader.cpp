// Reads arbitrary map files of every type. The map read from the file must be
// the one read from the same bytes in memory (the words of NCSA and CERN files,
// the parsed page of an HTML one), within the model's limits, with every text
// within 64 KiB and a conversion error worded exactly.
//
// Input: one byte for the map type ('n', 'c', 'h' or any other), a map name up
// to the first "\n" (at most 16 bytes), then the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editing/map_model.h"
#include "fuzz_support.h"
#include "storage/atomic_file.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_word_rules.h"
#include "mapfiles/map_words.h"
#include "mapfiles/html_page.h"
#include "mapfiles/page_map_reading.h"
#include "mapfiles/page_text.h"

namespace {

using namespace quorvel;

// The map read from the bytes in memory.
void ReadInMemory(std::string_view bytes, char type, const std::string& name, MapModel& doc, ReadResult& result) {
    if (type != 'h') {
        const std::vector<std::string> lines = CutLines(type == 'n' || type == 'c' ? bytes : std::string_view());
        LineList list(lines);
        ReadServerMapLines(list, type, doc, result);
        return;
    }
    // The page's text as a browser decodes it (the caller has left out the
    // pages Quorvel refuses).
    std::string problem;
    const std::optional<PageText> text = PageText::Decode(bytes, problem);
    if (!text) return;
    const HtmlPage page(text->Utf8());
    const PageMap* map = page.FindMap(name);
    result.mapFound = map != nullptr;
    if (map == nullptr) return;
    const PageMapReading reading = ReadPageMap(page, *map);
    doc.HotSpots = reading.hotSpots;
    doc.DefaultURL = reading.defaultURL;
    fuzzing::Check(reading.hotSpotAreas.size() == reading.hotSpots.size(), "a HotSpot without its area");
}

void CheckLimits(const MapModel& doc, const ReadResult& result) {
    fuzzing::Check(static_cast<int>(doc.HotSpots.size()) <= kMaxHotSpots, "too many HotSpots");
    fuzzing::Check(LimitText(doc.DefaultURL) == doc.DefaultURL, "Default URL longer than 64 KiB");
    for (const HotSpot& h : doc.HotSpots) {
        fuzzing::Check(LimitText(h.URL) == h.URL, "URL longer than 64 KiB");
        fuzzing::Check(!h.Alt || LimitText(*h.Alt) == *h.Alt, "alt text longer than 64 KiB");
        for (const AreaAttribute& a : h.Attributes) {
            fuzzing::Check(LimitText(a.Value) == a.Value, "attribute value longer than 64 KiB");
            fuzzing::Check(a.Name != "shape" && a.Name != "coords" && a.Name != "href" && a.Name != "nohref" &&
                               a.Name != "alt",
                           "an attribute of the HotSpot itself kept among the others");
        }
        fuzzing::Check(h.LastCoord + 1 <= kMaxPolygonValues, "too many polygon values");
        fuzzing::Check(h.Coords.size() >= 4, "entry without its four values");
    }
    if (result.status == ReadResult::Status::ConversionError) {
        const std::string& m = result.message;
        const std::string tail = "' is not a valid integer value";
        fuzzing::Check(m.size() > tail.size() && m[0] == '\'' && m.compare(m.size() - tail.size(), tail.size(), tail) == 0,
                       "conversion message worded otherwise");
    }
}

// A server map read from any bytes, written by the editor's rules and read
// again, is the same map: a URL is one field, whatever it holds.
void CheckRoundTrip(const MapModel& read, char type) {
    const std::string text = LinesText(type == 'n' ? NcsaLines(read) : CernLines(read));
    const std::vector<std::string> lines = CutLines(text);
    LineList list(lines);
    MapModel again;
    ReadResult result;
    ReadServerMapLines(list, type, again, result);
    fuzzing::Check(result.ok(), "the map written reads back with an error");
    fuzzing::Check(again.DefaultURL == read.DefaultURL, "the Default URL does not read back");
    fuzzing::Check(again.HotSpots.size() == read.HotSpots.size(), "HotSpots do not read back");
    for (std::size_t i = 0; i < read.HotSpots.size() && i < again.HotSpots.size(); ++i) {
        const HotSpot& h = read.HotSpots[i];
        const HotSpot& g = again.HotSpots[i];
        fuzzing::Check(g.Kind == h.Kind && g.URL == h.URL, "a HotSpot's kind or URL does not read back");
        if (h.Kind == HotSpotKind::Polygon) {
            fuzzing::Check(g.LastCoord == h.LastCoord, "a polygon's values do not read back");
            for (int k = 0; k <= h.LastCoord; ++k) {
                fuzzing::Check(g.Value(static_cast<std::size_t>(k)) == h.Value(static_cast<std::size_t>(k)),
                               "a polygon's values do not read back");
            }
        } else if (h.Kind == HotSpotKind::Rectangle || type == 'n') {
            for (std::size_t k = 0; k < 4; ++k) fuzzing::Check(g.Value(k) == h.Value(k), "values do not read back");
        } else {
            fuzzing::Check(g.Value(0) == h.Value(0) && g.Value(1) == h.Value(1), "a circle's centre does not read back");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const char type = input[0];
    std::string_view rest = input.substr(1);
    const std::size_t newline = rest.substr(0, 17).find('\n');
    const std::string name(newline == std::string_view::npos ? std::string_view() : rest.substr(0, newline));
    if (newline != std::string_view::npos) rest.remove_prefix(newline + 1);

    MapModel fromFile;
    const ReadResult result = ReadMapFile(fromFile, fuzzing::WriteInput("map.txt", rest), type, name);
    // A page that declares an encoding Quorvel does not know is refused with
    // the reason; every other file is read.
    std::string problem;
    const bool refused = type == 'h' && !PageText::Decode(rest, problem);
    fuzzing::Check(result.status != ReadResult::Status::CannotOpen || refused, "written file cannot be read");
    if (refused) {
        fuzzing::Check(result.status == ReadResult::Status::CannotOpen && result.message.find(problem) != std::string::npos,
                       "a page of an unknown encoding is not refused with its reason");
        return 0;
    }
    CheckLimits(fromFile, result);

    MapModel fromMemory;
    ReadResult memoryResult;
    ReadInMemory(rest, type, name, fromMemory, memoryResult);
    fuzzing::Check(fromMemory.HotSpots == fromFile.HotSpots, "HotSpots differ from the read in memory");
    fuzzing::Check(fromMemory.DefaultURL == fromFile.DefaultURL, "Default URL differs from the read in memory");
    fuzzing::Check(memoryResult.status == result.status && memoryResult.message == result.message &&
                       memoryResult.mapFound == result.mapFound,
                   "result differs from the read in memory");
    fuzzing::Check(fromFile.MapName == name && fromFile.MapFileName.size() > 0, "names not recorded");
    if ((type == 'n' || type == 'c') && result.ok() && result.droppedHotSpots == 0 && result.droppedValues == 0) {
        CheckRoundTrip(fromFile, type);
    }
    return 0;
}
