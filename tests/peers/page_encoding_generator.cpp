// Writes the pages of every encoding family (tests/support/encoded_pages.h)
// for the comparison with headless Chromium, each as it is and after saves in
// its own encoding, with what Quorvel reads from each, the encoding included:
// - <id>.htm, the page itself (saved back unchanged it must stay byte for
//   byte; checked here);
// - <id>-edited.htm: the first area moved, its alt text given a character
//   that most encodings cannot hold, the second area sent to a non-ASCII URL;
// - <id>-added.htm and <id>-added-nav.htm (the same bytes): a new map "added"
//   put into the page, read as the new map and as the page's own map "nav".
//
// Usage: page_encoding_generator FOLDER
//   FOLDER/picture.bmp, the pages and FOLDER/expected.json as
//   page_reading_generator writes it (see page_description.h).
#include <cstdio>
#include <string>

#include "host_pages.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_writer.h"
#include "page_description.h"
#include "support/encoded_pages.h"

namespace quorvel::peers {
namespace {

constexpr PictureSize kPicture{200, 160};
constexpr int kGridStep = 5;
const char* const kPictureName = "picture.bmp";
const std::string kEmoji = "\xF0\x9F\x98\x80";

bool Read(const std::string& path, const std::string& mapName, MapModel& doc) {
    const ReadResult read = ReadMapFile(doc, path, 'h', mapName);
    if (read.ok() && read.mapFound) return true;
    std::fprintf(stderr, "%s: the map %s is not read: %s\n", path.c_str(), mapName.c_str(), read.message.c_str());
    return false;
}

bool Save(const MapModel& doc, const std::string& path, const std::string& mapName) {
    const FileResult saved = InsertMapIntoHtml(doc, path, mapName, kPictureName);
    if (!saved.ok) std::fprintf(stderr, "%s\n", saved.message.c_str());
    return saved.ok;
}

bool SavedUnchangedIsTheSame(const std::string& folder, const testing::EncodedPage& page) {
    const std::string path = folder + "/" + page.id + "-same.htm";
    MapModel doc;
    if (!WriteTextFile(path, page.bytes) || !Read(path, "nav", doc) || !Save(doc, path, "nav")) return false;
    if (ReadAll(path) == page.bytes) return true;
    std::fprintf(stderr, "%s: the unchanged save changed the page\n", page.id);
    return false;
}

bool SaveEdited(const std::string& folder, const testing::EncodedPage& page) {
    const std::string path = folder + "/" + page.id + "-edited.htm";
    MapModel doc;
    if (!WriteTextFile(path, page.bytes) || !Read(path, "nav", doc) || doc.HotSpots.size() < 2) return false;
    doc.HotSpots[0].Coords = {20, 30, 90, 70};
    doc.HotSpots[0].Alt = page.alt0 + " " + kEmoji;
    doc.SetURL(1, page.url0 + "?q=" + page.alt1);
    return Save(doc, path, "nav");
}

bool SaveAdded(const std::string& folder, const testing::EncodedPage& page) {
    const std::string path = folder + "/" + page.id + "-added.htm";
    MapModel doc;
    HotSpot h;
    h.Coords = {5, 5, 60, 60};
    h.URL = page.url0;
    h.Alt = page.alt1 + kEmoji;
    h.Attributes = {{"title", page.title0}};
    doc.AppendHotSpot(h);
    if (!WriteTextFile(path, page.bytes) || !Save(doc, path, "added")) return false;
    return WriteTextFile(folder + "/" + page.id + "-added-nav.htm", ReadAll(path));
}

int Run(const std::string& folder) {
    if (!WriteGreyBmp(folder + "/" + kPictureName, kPicture)) return 1;
    std::string json = "{\"width\":" + std::to_string(kPicture.width) + ",\"height\":" +
                       std::to_string(kPicture.height) + ",\"step\":" + std::to_string(kGridStep) + ",\"pages\":[";
    bool first = true;
    auto add = [&](const std::string& file, const std::string& original, const std::string& mapName) {
        json += first ? "" : ",";
        first = false;
        return Describe(folder, file, original, mapName, kPicture, kGridStep, json, true);
    };
    for (const testing::EncodedPage& page : testing::EncodedPages()) {
        const std::string id = page.id;
        if (!WriteTextFile(folder + "/" + id + ".htm", page.bytes) || !add(id + ".htm", "", "nav")) return 1;
        if (!SavedUnchangedIsTheSame(folder, page)) return 1;
        if (!SaveEdited(folder, page) || !add(id + "-edited.htm", id + ".htm", "nav")) return 1;
        if (!SaveAdded(folder, page) || !add(id + "-added.htm", id + ".htm", "added") ||
            !add(id + "-added-nav.htm", id + ".htm", "nav")) {
            return 1;
        }
    }
    json += "]}";
    return WriteTextFile(folder + "/expected.json", json) ? 0 : 1;
}

}  // namespace
}  // namespace quorvel::peers

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_encoding_generator FOLDER\n");
        return 2;
    }
    return quorvel::peers::Run(argv[1]);
}
