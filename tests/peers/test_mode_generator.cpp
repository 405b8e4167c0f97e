// Writes pages of overlapping areas of every shape, with the area that test
// mode takes at every pixel of the picture, for headless Chromium to answer
// with document.elementFromPoint: one page of the awkward cases (edges, a
// rectangle of no width, a circle of radius 0, self-crossing polygons, areas
// without href in front, nohref, a Default URL) and pages of random maps.
//
// Usage: test_mode_generator FOLDER
//   FOLDER/picture.bmp, FOLDER/<page>.html and FOLDER/expected.json:
//   {"mapName", "width", "height", "pages": [{"file", "answers": [per pixel
//   at y * width + x: the index of the area taken in document order, -1 for
//   the picture itself; "links": [per pixel: 1 when a browser follows it, else 0],
//   "hrefs": [per area in document order: the URL test mode resolves its href
//   to, null without href]}]}
#include <cstdio>
#include <string>
#include <vector>

#include "editing/browser_hit.h"
#include "host_pages.h"
#include "mapfiles/map_writer.h"
#include "random_map.h"
#include "shell/browser_url.h"

namespace quorvel::peers {
namespace {

constexpr PictureSize kPicture{120, 90};
const char* const kPictureName = "picture.bmp";
const char* const kMapName = "tested";

HotSpot Area(HotSpotKind kind, std::vector<std::int16_t> values, std::string url) {
    HotSpot h;
    h.Kind = kind;
    h.LastCoord = kind == HotSpotKind::Polygon ? static_cast<std::int16_t>(values.size() - 1) : std::int16_t{-1};
    if (values.size() < 4) values.resize(4, 0);
    h.Coords = std::move(values);
    h.URL = std::move(url);
    h.Alt = h.URL;
    return h;
}

HotSpot WithoutHref(HotSpot h) {
    h.URL.clear();
    h.HrefLeftOut = true;
    return h;
}

HotSpot WithNoHref(HotSpot h) {
    h.NoHref = true;
    return h;
}

// Overlapping areas of every shape, front first, with the cases where the
// browser's rule is easy to get wrong.
MapModel AwkwardMap() {
    using K = HotSpotKind;
    MapModel doc;
    const std::vector<HotSpot> areas = {
        Area(K::Rectangle, {30, 5, 30, 40}, "//otherhost/thin.html"),        // no width: only its ends
        Area(K::Rectangle, {10, 60, 40, 60}, ""),      // no height
        Area(K::Rectangle, {70, 70, 70, 70}, "javascript:void(0)"),        // one point: never
        Area(K::Circle, {20, 20, 20, 20}, "sub/\ttab\n.html"),          // radius 0: never
        Area(K::Polygon, {50, 50, 80, 80}, "mailto:a@example.com"),      // two points: never
        WithoutHref(Area(K::Rectangle, {15, 15, 25, 25}, "")),   // hides what is behind
        Area(K::Polygon, {60, 55, 80, 55, 60, 75, 80, 75}, "caf\u00e9.html"),  // crossing at (70, 65)
        Area(K::Circle, {40, 30, 52, 35}, "sub/ring.html?x=1#top"),        // radius 13
        Area(K::Polygon, {60, 10, 100, 50, 100, 10, 60, 50}, "../up.html"),
        Area(K::Polygon, {80, 20, 109, 85, 55, 45, 115, 45, 61, 85}, "a b.html"),
        Area(K::Rectangle, {50, 40, 10, 10}, "sub\\back.html?a\\b"),   // corners swapped
        WithNoHref(Area(K::Circle, {90, 70, 90, 82}, "http://example.com/x/../y")),
        Area(K::Circle, {5, 85, 6, 85}, " padded.html "),            // radius 1
        Area(K::Polygon, {0, 0, 119, 0, 119, 89, 0, 89, 0, 0, 60, 45}, "#frag ment`"),
        Area(K::Rectangle, {0, 0, 119, 89}, "?q=2 3&x='y'"),
    };
    for (const HotSpot& h : areas) doc.AppendHotSpot(h);
    doc.DefaultURL = "default.html";
    return doc;
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// The URL each area goes to, as test mode resolves it against the page: the
// HotSpots' areas, then the default area.
void AppendHrefs(const MapModel& doc, std::string& json) {
    const QUrl base = MapBaseUrl(doc);
    std::string hrefs;
    const auto add = [&hrefs](const std::string& item) { hrefs += (hrefs.empty() ? "" : ",") + item; };
    for (const HotSpot& h : doc.HotSpots)
        add(IsBrowserLink(h) ? JsonString(ResolvedLink(h.URL, base).toStdString()) : "null");
    add(doc.DefaultURL.empty() ? "null" : JsonString(ResolvedLink(doc.DefaultURL, base).toStdString()));
    json += ",\"hrefs\":[" + hrefs + "]";
}

void AppendAnswers(const MapModel& doc, std::string& json) {
    std::string answers;
    std::string links;
    for (int y = 0; y < kPicture.height; ++y) {
        for (int x = 0; x < kPicture.width; ++x) {
            const BrowserTarget target = BrowserTargetAt(doc, x, y);
            int area = target.hotSpot;
            // The writer puts a default area after the HotSpots' areas (of
            // every kind these maps hold), without href when the map has no
            // Default URL: the browser takes it wherever no HotSpot is hit.
            if (target.hotSpot == kNotFound) area = static_cast<int>(doc.HotSpots.size());
            const bool link =
                target.kind == BrowserTarget::Kind::Link || target.kind == BrowserTarget::Kind::DefaultLink;
            answers += (answers.empty() ? "" : ",") + std::to_string(area);
            links += std::string(links.empty() ? "" : ",") + (link ? "1" : "0");
        }
    }
    json += "\"answers\":[" + answers + "],\"links\":[" + links + "]";
}

int Run(const std::string& folder) {
    if (!WriteGreyBmp(folder + "/" + kPictureName, kPicture)) return 1;
    std::vector<std::pair<std::string, MapModel>> maps = {{"awkward.html", AwkwardMap()}};
    for (std::uint32_t seed = 1; seed <= 6; ++seed)
        maps.emplace_back("random-" + std::to_string(seed) + ".html", MakeRandomMap(seed, kPicture));
    std::string json = std::string("{\"mapName\":\"") + kMapName + "\",\"width\":" + std::to_string(kPicture.width) +
                       ",\"height\":" + std::to_string(kPicture.height) + ",\"pages\":[";
    bool first = true;
    for (auto& [file, doc] : maps) {
        doc.MapFileName = folder + "/" + file;
        doc.MapUntitled = false;
        const FileResult result = WriteMapFile(doc, folder + "/" + file, MapType::HTML, kMapName, kPictureName);
        if (!result.ok) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), result.message.c_str());
            return 1;
        }
        json += std::string(first ? "" : ",") + "{\"file\":\"" + file + "\",";
        AppendAnswers(doc, json);
        AppendHrefs(doc, json);
        json += "}";
        first = false;
    }
    json += "]}";
    return WriteTextFile(folder + "/expected.json", json) ? 0 : 1;
}

}  // namespace
}  // namespace quorvel::peers

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: test_mode_generator FOLDER\n");
        return 2;
    }
    return quorvel::peers::Run(argv[1]);
}
