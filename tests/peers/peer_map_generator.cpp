// Writes, for one seed, a random map in the files that web servers and browsers
// read, and the editor's own answer for every pixel of the picture:
//
//   picture.bmp    the picture, plain grey
//   x.map          the NCSA map file
//   new.htm        a new HTML file holding the client-side map
//   inserted.htm   an existing page into which the map was inserted
//   replaced.htm   an existing page whose stale map of the same name was replaced
//   hotspots.tsv   index, kind, URL and values of every HotSpot (for reports)
//   expected.tsv   per pixel: x, y, the expected answer, the kind that gives it,
//                  whether the point is on the outline of the HotSpot hit, how
//                  many HotSpots contain it, and the known exception (if any)
//                  for the server and the client map
//
// Usage: peer_map_generator SEED OUTPUT_DIR WIDTH HEIGHT
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "editing/map_model.h"
#include "expected_answers.h"
#include "host_pages.h"
#include "mapfiles/map_writer.h"
#include "random_map.h"

namespace {

using namespace quorvel;
using namespace quorvel::peers;

constexpr const char* kPictureName = "picture.bmp";
constexpr const char* kStaleUrl = "stale.htm";

struct Arguments {
    std::uint32_t seed = 0;
    std::string outputDir;
    PictureSize size;
};

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseArguments(int argc, char** argv, Arguments& args) {
    if (argc != 5) return false;
    args.outputDir = argv[2];
    return ParseNumber(argv[1], args.seed) && ParseNumber(argv[3], args.size.width) &&
           ParseNumber(argv[4], args.size.height) && args.size.width > 0 && args.size.height > 0;
}

bool Check(const FileResult& result, const std::string& what) {
    if (!result.ok) std::cerr << "writing " << what << " failed: " << result.message << "\n";
    return result.ok;
}

bool Check(bool ok, const std::string& what) {
    if (!ok) std::cerr << "writing " << what << " failed\n";
    return ok;
}

// The URLs that once turned the editor's own NCSA files into other maps, each
// still naming its HotSpot: a query with "=" and "&", brackets, quotes and
// "<", and a javascript: URL. Both the server (its redirect) and the browser
// (the area's href) must answer them as written.
std::string HostileUrl(const std::string& plain, std::size_t index) {
    const std::string stem = plain.substr(0, plain.size() - 4);  // without ".htm"
    switch (index % 5) {
        case 1: return "page.php?id=" + stem + "&x=(1)";
        case 2: return "a(" + stem + ")=\"b\"'c'<d>.htm";
        case 3: return "javascript:go('" + stem + "')";
        default: return plain;
    }
}

void UseHostileUrls(MapModel& doc) {
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) doc.HotSpots[i].URL = HostileUrl(doc.HotSpots[i].URL, i);
}

bool WriteHotSpotList(const MapModel& doc, const std::string& fileName) {
    std::ofstream out(fileName, std::ios::trunc);
    out << "index\tkind\turl\tvalues\n";
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        const HotSpot& h = doc.HotSpots[i];
        const std::size_t used = h.Kind == HotSpotKind::Polygon ? static_cast<std::size_t>(2 * PolygonPointCount(h)) : 4;
        out << i << '\t' << KindName(h.Kind) << '\t' << h.URL << '\t';
        for (std::size_t k = 0; k < used; ++k) out << (k ? "," : "") << h.Value(k);
        out << '\n';
    }
    return static_cast<bool>(out.flush());
}

bool WriteExpectations(const MapModel& doc, PictureSize size, const std::string& fileName) {
    std::ofstream out(fileName, std::ios::trunc);
    out << "x\ty\tanswer\tkind\ton_outline\tcovering\tserver_exception\tclient_exception\n";
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const PointExpectation e = ExpectAt(doc, x, y);
            out << x << '\t' << y << '\t' << e.answer << '\t' << e.kind << '\t' << (e.onOutline ? 1 : 0) << '\t' << e.covering << '\t'
                << (e.serverException.empty() ? "-" : e.serverException) << '\t'
                << (e.clientException.empty() ? "-" : e.clientException) << '\n';
        }
    }
    return static_cast<bool>(out.flush());
}

// The three HTML files: a new one, and two existing pages the writer puts the
// map into (inserting it in one, replacing a stale one in the other).
bool WriteHtmlFiles(const MapModel& doc, const std::string& dir, const std::string& mapName,
                    const std::string& imageName) {
    const std::string newFile = dir + "/new.htm";
    const std::string inserted = dir + "/inserted.htm";
    const std::string replaced = dir + "/replaced.htm";
    std::remove(newFile.c_str());
    return Check(WriteMapFile(doc, newFile, MapType::HTML, mapName, imageName), newFile) &&
           Check(WriteTextFile(inserted, PageWithoutTheMap()), inserted) &&
           Check(WriteMapFile(doc, inserted, MapType::HTML, mapName, imageName), inserted) &&
           Check(WriteTextFile(replaced, PageWithStaleMap(mapName, kPictureName, kStaleUrl)), replaced) &&
           Check(WriteMapFile(doc, replaced, MapType::HTML, mapName, imageName), replaced);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::cerr << "usage: peer_map_generator SEED OUTPUT_DIR WIDTH HEIGHT\n";
        return 2;
    }
    MapModel doc = MakeRandomMap(args.seed, args.size);
    UseHostileUrls(doc);
    const std::string& dir = args.outputDir;
    const std::string mapName = "Peers" + std::to_string(args.seed);
    // The writer keeps only the file-name part of the picture's path.
    const std::string imageName = dir + "/" + kPictureName;
    const bool ok = Check(WriteGreyBmp(imageName, args.size), imageName) &&
                    Check(WriteMapFile(doc, dir + "/x.map", MapType::NCSA, mapName, imageName), "x.map") &&
                    WriteHtmlFiles(doc, dir, mapName, imageName) &&
                    Check(WriteHotSpotList(doc, dir + "/hotspots.tsv"), "hotspots.tsv") &&
                    Check(WriteExpectations(doc, args.size, dir + "/expected.tsv"), "expected.tsv");
    return ok ? 0 : 1;
}
