// Writes, for one seed, a random map as an HTML client-side map and as the
// scalable SVG map, for the test that shows both in Chromium:
//
//   picture.bmp   the picture, plain grey
//   map.htm       a page with the picture and its HTML map, at its own size
//   svg.htm       a page with the SVG map inline, in a box whose width the test sets
//   job.json      the points to compare (a grid, less those within 1.5 pixels of
//                 any shape's outline or the picture's edge) and the alt text
//                 of every HotSpot that has one, by its URL
//
// Most HotSpots get an alt text holding characters XML must escape; some get
// none. Usage: svg_peer_generator SEED OUTPUT_DIR WIDTH HEIGHT
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "editing/map_model.h"
#include "host_pages.h"
#include "storage/atomic_file.h"
#include "mapfiles/map_source.h"
#include "mapfiles/svg_map_writer.h"
#include "random_map.h"

namespace {

using namespace quorvel;

constexpr const char* kPictureName = "picture.bmp";
constexpr int kGridStep = 2;
constexpr double kBorderBand = 1.5;

bool ParseNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The distance from the point to the outline of the shape as both maps
// describe it (a circle by its written radius).
double OutlineDistance(const HotSpot& h, double x, double y) {
    if (h.Kind == HotSpotKind::Circle) {
        return std::abs(std::hypot(x - h.Value(0), y - h.Value(1)) - RoundHalfEven(CircleRadius(h)));
    }
    std::vector<std::pair<double, double>> corners;
    if (h.Kind == HotSpotKind::Rectangle) {
        corners = {{h.Value(0), h.Value(1)}, {h.Value(2), h.Value(1)}, {h.Value(2), h.Value(3)}, {h.Value(0), h.Value(3)}};
    } else {
        for (int k = 0; k < PolygonPointCount(h); ++k) {
            corners.emplace_back(h.Value(static_cast<std::size_t>(2 * k)), h.Value(static_cast<std::size_t>(2 * k) + 1));
        }
    }
    double nearest = 1e9;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const auto [ax, ay] = corners[k];
        const auto [bx, by] = corners[(k + 1) % corners.size()];
        nearest = std::min(nearest, SegmentDistance(x, y, ax, ay, bx, by));
    }
    return nearest;
}

bool NearAnOutline(const MapModel& doc, peers::PictureSize size, int x, int y) {
    if (x < kBorderBand || y < kBorderBand || x > size.width - kBorderBand || y > size.height - kBorderBand) return true;
    for (const HotSpot& h : doc.HotSpots) {
        if (OutlineDistance(h, x, y) <= kBorderBand) return true;
    }
    return false;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void GiveAltTexts(MapModel& doc) {
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        if (i % 4 == 3) continue;  // no alt text: a link without a title
        doc.HotSpots[i].Alt = "Area " + std::to_string(i) + " \"" + std::to_string(i * 7) + "\" & <more>";
    }
}

std::string JobJson(const MapModel& doc, peers::PictureSize size) {
    std::string json = "{\"width\":" + std::to_string(size.width) + ",\"height\":" + std::to_string(size.height) +
                       ",\"points\":[";
    bool first = true;
    for (int y = 0; y < size.height; y += kGridStep) {
        for (int x = 0; x < size.width; x += kGridStep) {
            if (NearAnOutline(doc, size, x, y)) continue;
            json += (first ? "[" : ",[") + std::to_string(x) + "," + std::to_string(y) + "]";
            first = false;
        }
    }
    json += "],\"titles\":{";
    first = true;
    for (const HotSpot& h : doc.HotSpots) {
        if (!h.Alt) continue;
        json += (first ? "" : ",") + JsonString(h.URL) + ":" + JsonString(*h.Alt);
        first = false;
    }
    return json + "}}\n";
}

bool Write(const std::string& fileName, const std::string& text) {
    const FileResult result = ReplaceFileContent(fileName, {text});
    if (!result.ok) std::cerr << result.message << "\n";
    return result.ok;
}

}  // namespace

int main(int argc, char** argv) {
    int seed = 0;
    peers::PictureSize size;
    if (argc != 5 || !ParseNumber(argv[1], seed) || !ParseNumber(argv[3], size.width) ||
        !ParseNumber(argv[4], size.height)) {
        std::cerr << "usage: svg_peer_generator SEED OUTPUT_DIR WIDTH HEIGHT\n";
        return 2;
    }
    const std::string dir = argv[2];
    MapModel doc = peers::MakeRandomMap(static_cast<std::uint32_t>(seed), size);
    GiveAltTexts(doc);

    const std::string page = "<!DOCTYPE html>\r\n<html><body>\r\n" +
                             LinesText(HtmlLines(doc, kPictureName, "m")) + "</body></html>\r\n";
    const SvgMapText svg = MakeSvgMap(doc, kPictureName, {size.width, size.height});
    if (!svg.problem.empty()) {
        std::cerr << svg.problem << "\n";
        return 1;
    }
    // Inline in a page, as the SVG map is meant to stand: from its <svg> on.
    const std::string svgPage = "<!DOCTYPE html>\r\n<html><body>\r\n<div id=\"box\">\r\n" +
                                svg.text.substr(svg.text.find("<svg")) + "</div>\r\n</body></html>\r\n";
    const bool ok = peers::WriteGreyBmp(dir + "/" + kPictureName, size) && Write(dir + "/map.htm", page) &&
                    Write(dir + "/svg.htm", svgPage) && Write(dir + "/job.json", JobJson(doc, size));
    return ok ? 0 : 1;
}
