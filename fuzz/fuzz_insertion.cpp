// Puts a map into arbitrary pages and checks the page afterwards byte for byte:
// everything outside the replaced stretch is kept, the map's text stands in
// between, and a page that cannot take the map is left as it was.
//
// Input: an optional map name on the first line (at most 16 bytes before a
// "\n"), then the page. Files live only in a private folder made for the run.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "mapfiles/atomic_file.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/text_search.h"

namespace {

using namespace quorvel;

// Made on first use and kept to the end of the run (never destroyed, so that
// the clean-up at exit can still name it).
const std::string& Folder() {
    static const std::string* folder = [] {
        const char* base = std::getenv("TMPDIR");
        auto* path = new std::string(std::string(base && *base ? base : "/tmp") + "/quorvel-fuzz-insertion-XXXXXX");
        if (::mkdtemp(path->data()) == nullptr) std::abort();
        return path;
    }();
    static const bool cleanUpAtExit = [] {
        return std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        }) == 0;
    }();
    (void)cleanUpAtExit;
    return *folder;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_insertion: %s\n", what);
        std::abort();
    }
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(out.good(), "cannot write the page");
}

MapDocument SomeMap() {
    MapDocument doc;
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords = {1, 2, 3, 4, 5};
    h.LastCoord = 4;
    h.URL = "p.htm";
    doc.HotSpots.push_back(h);
    doc.DefaultURL = "home.htm";
    return doc;
}

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string mapName = "nav";
    if (const auto nl = input.substr(0, 17).find('\n'); nl != std::string_view::npos) {
        mapName = std::string(input.substr(0, nl));
        input.remove_prefix(nl + 1);
    }
    const std::string page(input);
    const std::string path = Folder() + "/page.htm";
    WriteAll(path, page);

    // Where the map must go, found with the search over the file itself.
    const TextMatch start = FindTextInFile(path, "<MAPNAME=\"" + Upper(mapName) + "\"", 0);
    const TextMatch endTag = start.Found() ? FindTextInFile(path, "</MAP>", start.first) : TextMatch{};
    const TextMatch html = FindTextInFile(path, "<HTML>", 0);

    const MapDocument doc = SomeMap();
    const FileResult result = InsertMapIntoHtml(doc, path, mapName, "/pics/logo.gif");
    const std::string after = ReadAll(path);

    if (start.Found() && !endTag.Found()) {
        Check(!result.ok, "a start tag without </map> was accepted");
        Check(result.message.find(path) != std::string::npos, "the message does not name the page");
        Check(after == page, "a refused page was changed");
    } else {
        Check(result.ok, "the insertion failed");
        std::size_t begin = 0;
        std::size_t end = 0;
        std::string between;
        if (start.Found()) {
            begin = static_cast<std::size_t>(start.first);
            end = static_cast<std::size_t>(endTag.last) + 1;
            between = LinesText(HtmlLines(doc, "/pics/logo.gif", mapName, false));
        } else {
            begin = end = html.Found() ? static_cast<std::size_t>(html.last) + 1 : 0;
            between = (html.Found() ? "\r\n" : "") + LinesText(HtmlLines(doc, "/pics/logo.gif", mapName, true));
        }
        Check(begin <= end && end <= page.size(), "the extent lies outside the page");
        Check(after.size() == begin + between.size() + (page.size() - end), "the page has the wrong size");
        Check(after.compare(0, begin, page, 0, begin) == 0, "bytes before the extent changed");
        Check(after.compare(begin, between.size(), between) == 0, "the map's text is not in place");
        Check(after.compare(begin + between.size(), std::string::npos, page, end) == 0,
              "bytes after the extent changed");
    }
    // Nothing else is left behind in the folder.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Folder())) ++entries;
    Check(entries == 1, "a stray file was left in the folder");
    return 0;
}
