// Saves maps into arbitrary pages and checks the page afterwards byte for byte:
// an unchanged map saved back leaves the page as it was; a changed one never
// touches a byte outside the map's tags and reads back as the map saved; a map
// new to the page is inserted at one place with nothing of the page lost; a
// page that cannot take the map is left as it was.
//
// Input: an optional map name on the first line (at most 16 bytes before a
// "\n"), then one byte that chooses the change, then the page. Files live only
// in a private folder made for the run.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "mapfiles/html_page.h"
#include "mapfiles/map_reader.h"
#include "storage/atomic_file.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/page_text.h"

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

// The document's map after the change the byte `choice` picks.
void Change(MapModel& doc, unsigned char choice) {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords = {1, 2, 3, 4, 5, 6};
    h.LastCoord = 5;
    h.URL = "p.htm?a=1&b=\"2\"";
    h.Alt = "new";
    h.Attributes = {{"title", "T\r\nx"}};
    switch (choice % 6) {
        case 0: doc.AppendHotSpot(h); break;
        case 1: doc.InsertAtFront(h); break;
        case 2:
            if (!doc.HotSpots.empty()) doc.RemoveHotSpot(static_cast<int>(choice / 6 % doc.HotSpots.size()));
            break;
        case 3:
            if (!doc.HotSpots.empty()) doc.SetURL(static_cast<int>(choice / 6 % doc.HotSpots.size()), "changed");
            break;
        case 4:
            if (!doc.HotSpots.empty()) doc.MoveToFront(static_cast<int>(choice / 6 % doc.HotSpots.size()));
            break;
        default: doc.DefaultURL = doc.DefaultURL.empty() ? "home.htm" : ""; break;
    }
}

bool IsAsciiText(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

bool SameMap(const MapModel& a, const MapModel& b) {
    return a.HotSpots == b.HotSpots && a.DefaultURL == b.DefaultURL;
}

void CheckNoStrayFile() {
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Folder())) ++entries;
    Check(entries == 1, "a stray file was left in the folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string mapName = "nav";
    if (const auto nl = input.substr(0, 17).find('\n'); nl != std::string_view::npos) {
        mapName = std::string(input.substr(0, nl));
        input.remove_prefix(nl + 1);
    }
    if (input.empty()) return 0;
    const auto choice = static_cast<unsigned char>(input[0]);
    const std::string page(input.substr(1));
    const std::string path = Folder() + "/page.htm";
    WriteAll(path, page);

    // The page is read as a browser decodes it; one that declares an encoding
    // Quorvel does not know is neither read nor written.
    std::string problem;
    const std::optional<PageText> text = PageText::Decode(page, problem);
    MapModel doc;
    const ReadResult read = ReadMapFile(doc, path, 'h', mapName);
    if (!text) {
        Check(!read.ok(), "a page of an unknown encoding was read");
        Change(doc, choice);
        Check(!InsertMapIntoHtml(doc, path, mapName, "/pics/logo.gif").ok, "a page of an unknown encoding was saved");
        Check(ReadAll(path) == page, "a refused page was changed");
        return 0;
    }
    const HtmlPage html(text->Utf8());
    const PageMap* map = html.FindMap(mapName);
    Check(read.ok() && read.mapFound == (map != nullptr), "the page's map was not read");

    if (map != nullptr) {
        // Saved back unchanged: the page stays as it is, or the save is refused.
        const FileResult same = InsertMapIntoHtml(doc, path, mapName, "/pics/logo.gif");
        Check(same.ok || same.message.find(path) != std::string::npos, "a refusal does not name the page");
        Check(ReadAll(path) == page, "an unchanged save changed the page");
        Check(!same.ok || map->endTagBegin.has_value(), "a map without its end tag was saved");
    }

    Change(doc, choice);
    const FileResult result = InsertMapIntoHtml(doc, path, mapName, "/pics/logo.gif");
    const std::string after = ReadAll(path);
    CheckNoStrayFile();
    // Only a save that would change the page's encoding refuses a new map.
    const bool encodingRefusal = result.message.find("browsers would read the saved page as") != std::string::npos ||
                                 result.message.find("in ISO-2022-JP cannot be changed") != std::string::npos ||
                                 result.message.find("cannot hold where it stands") != std::string::npos;
    if (!result.ok) {
        // A new map is refused only by a frameset page, which has no body, for
        // a name no page can hold as it is, or to keep the page's encoding.
        Check(map != nullptr || !html.NewMapPosition().has_value() || encodingRefusal ||
                  result.message.find("cannot hold that map name") != std::string::npos,
              "a new map was refused");
        Check(result.message.find(path) != std::string::npos, "the message does not name the page");
        Check(after == page, "a refused page was changed");
        return 0;
    }
    if (map != nullptr) {
        Check(map->endTagBegin.has_value(), "a map without its end tag was changed");
        const std::size_t head = text->BytePosition(map->startTagEnd);
        const std::size_t endTag = text->BytePosition(*map->endTagBegin);
        const std::size_t tail = page.size() - endTag;
        Check(after.size() >= head + tail, "the page lost bytes");
        Check(after.compare(0, head, page, 0, head) == 0, "bytes before the map changed");
        Check(after.compare(after.size() - tail, tail, page, endTag, tail) == 0, "bytes after the map changed");
    } else {
        // One stretch inserted, nothing of the page lost.
        std::size_t prefix = 0;
        while (prefix < page.size() && after[prefix] == page[prefix]) ++prefix;
        std::size_t suffix = 0;
        while (suffix < page.size() - prefix && after[after.size() - 1 - suffix] == page[page.size() - 1 - suffix]) {
            ++suffix;
        }
        Check(prefix + suffix == page.size(), "the page changed beyond the new map");
        // Each line of the new map is in the page's text, in the page's manner
        // of lines (their line break and indentation).
        std::string again;
        const std::optional<PageText> saved = PageText::Decode(after, again);
        Check(saved.has_value(), "the saved page cannot be decoded");
        for (const std::string& line : HtmlLines(doc, "/pics/logo.gif", mapName, true)) {
            Check(!IsAsciiText(line) || saved->Utf8().find(line) != std::string_view::npos,
                  "a line of the new map is not in the page");
        }
    }
    // The page holds the map that was saved, and saving it again changes nothing.
    MapModel again;
    const ReadResult reread = ReadMapFile(again, path, 'h', mapName);
    Check(reread.ok(), "the saved page cannot be read");
    // A new map's name is found again, control characters and all (an empty
    // name names nothing).
    if (map == nullptr && mapName.empty()) return 0;
    Check(reread.mapFound, "the saved map is not found");
    Check(SameMap(again, doc), "the saved map reads back otherwise");
    const FileResult second = InsertMapIntoHtml(again, path, mapName, "/pics/logo.gif");
    Check(second.ok, "the second save failed");
    Check(ReadAll(path) == after, "a second save changed the page");
    return 0;
}
