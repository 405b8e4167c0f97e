// Reads arbitrary map files of every type. The map read from the file must be
// the one read from the same bytes in memory, within the model's limits, with
// every text within 255 characters and a conversion error worded exactly.
//
// Input: one byte for the map type ('n', 'c', 'h' or any other), a map name up
// to the first "\n" (at most 16 bytes), then the file.
#include <cstdint>
#include <string>
#include <string_view>

#include "editing/map_model.h"
#include "fuzz_support.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_word_rules.h"
#include "mapfiles/map_words.h"
#include "mapfiles/text_search.h"

namespace {

using namespace quorvel;

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return u;
}

// The bytes whose words are read: the whole file, or the named map of a page.
std::string_view Region(std::string_view bytes, char type, const std::string& name) {
    if (type == 'n' || type == 'c') return bytes;
    if (type != 'h') return {};
    const TextMatch start = FindTextInBuffer(bytes, "<MAPNAME=\"" + Upper(name) + "\"", 0);
    if (!start.Found()) return {};
    const TextMatch end = FindTextInBuffer(bytes, "</", start.first);
    if (!end.Found()) return {};
    return bytes.substr(static_cast<std::size_t>(start.first), static_cast<std::size_t>(end.first - start.first));
}

void CheckLimits(const MapDocument& doc, const ReadResult& result) {
    fuzzing::Check(static_cast<int>(doc.HotSpots.size()) <= kMaxHotSpots, "too many HotSpots");
    fuzzing::Check(LimitText(doc.DefaultURL) == doc.DefaultURL, "Default URL longer than 255 characters");
    for (const HotSpot& h : doc.HotSpots) {
        fuzzing::Check(LimitText(h.URL) == h.URL, "URL longer than 255 characters");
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const char type = input[0];
    std::string_view rest = input.substr(1);
    const std::size_t newline = rest.substr(0, 17).find('\n');
    const std::string name(newline == std::string_view::npos ? std::string_view() : rest.substr(0, newline));
    if (newline != std::string_view::npos) rest.remove_prefix(newline + 1);

    MapDocument fromFile;
    const ReadResult result = ReadMapFile(fromFile, fuzzing::WriteInput("map.txt", rest), type, name);
    fuzzing::Check(result.status != ReadResult::Status::CannotOpen, "written file cannot be read");
    CheckLimits(fromFile, result);

    MapDocument fromMemory;
    ReadResult memoryResult;
    ReadMapWords(CutWords(Region(rest, type, name)), type, fromMemory, memoryResult);
    fuzzing::Check(fromMemory.HotSpots == fromFile.HotSpots, "HotSpots differ from the read in memory");
    fuzzing::Check(fromMemory.DefaultURL == fromFile.DefaultURL, "Default URL differs from the read in memory");
    fuzzing::Check(memoryResult.status == result.status && memoryResult.message == result.message,
                   "result differs from the read in memory");
    fuzzing::Check(fromFile.MapName == name && fromFile.MapFileName.size() > 0, "names not recorded");
    return 0;
}
