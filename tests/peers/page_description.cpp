/*
 * Builds one page's JSON entry by reading its map back from disk and probing it at grid points.
 * Describe appends nothing until the named map is found, so a failed read leaves the caller's json
 * as it was. ReadAll returns raw bytes, which lets callers compare a saved page with its source.
 */
#include "page_description.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "editing/hit_testing.h"
#include "expected_answers.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/map_reader.h"

namespace quorvel::peers {

std::string Json(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string ReadAll(const std::string& path) {
    // Binary mode keeps CRLF untranslated; a file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Describe(const std::string& folder, const std::string& file, const std::string& original,
              const std::string& mapName, PictureSize picture, int gridStep, std::string& json,
              bool namesEncoding) {
    const std::string path = folder + "/" + file;
    MapModel doc;
    const ReadResult read = ReadMapFile(doc, path, 'h', mapName);
    if (!read.ok() || !read.mapFound) {
        std::fprintf(stderr, "%s: the map %s is not read: %s\n", file.c_str(), mapName.c_str(), read.message.c_str());
        return false;
    }
    json += "{\"file\":" + Json(file) + ",\"original\":" + Json(original) + ",\"mapName\":" + Json(mapName) +
            (namesEncoding ? ",\"characterSet\":" + Json(read.encoding) : "") + ",\"maps\":[";
    const std::vector<std::string> maps = ListHtmlMaps(path);
    for (std::size_t i = 0; i < maps.size(); ++i) json += (i ? "," : "") + Json(maps[i]);
    json += "],\"areas\":[";
    for (std::size_t i = 0; i < doc.HotSpots.size(); ++i) {
        const HotSpot& h = doc.HotSpots[i];
        json += std::string(i ? "," : "") + "{\"url\":" + Json(h.URL) + ",\"alt\":" + (h.Alt ? Json(*h.Alt) : "null") +
                ",\"attributes\":[";
        for (std::size_t k = 0; k < h.Attributes.size(); ++k) {
            json += std::string(k ? "," : "") + "[" + Json(h.Attributes[k].Name) + "," + Json(h.Attributes[k].Value) + "]";
        }
        json += "]}";
    }
    json += "],\"hits\":[";
    bool first = true;
    // The far edges are excluded: 200 by 160 at step 5 gives 40 by 32 points. gridStep must be
    // positive or the loops never end.
    for (int y = 0; y < picture.height; y += gridStep) {
        for (int x = 0; x < picture.width; x += gridStep) {
            json += first ? "" : ",";
            first = false;
            // The null holds the point's place, so later hits still match their grid position.
            if (!ExpectAt(doc, x, y).clientException.empty()) {
                json += "null";
                continue;
            }
            const int hit = FindHotSpotAt(doc, x, y);
            // The index counts doc.HotSpots from 0, the same order as "areas" above.
            json += hit != kNotFound ? std::to_string(hit) : doc.DefaultURL.empty() ? "\"none\"" : "\"default\"";
        }
    }
    json += "]}";
    return true;
}

}  // namespace quorvel::peers
