// What Quorvel reads from a page, as one entry of the expected.json that
// run_page_reading.py compares with headless Chromium: {"file", "original",
// "mapName", "maps", "areas", "hits"}, where an area is {"url", "alt" (null
// when absent), "attributes": [[name, value]]} and a hit, for each point of the
// grid over the picture in row order, is the index of the HotSpot hit,
// "default", "none", or null where the point is a known exception.
#pragma once

#include <string>

#include "random_map.h"

namespace quorvel::peers {

// A JSON string of UTF-8 text.
std::string Json(const std::string& text);

// Appends the entry of folder/file (its map `mapName`) to `json`; false, with
// a message on standard error, when the map cannot be read. With
// `namesEncoding`, the entry also has "characterSet": the encoding Quorvel
// reads the page in, which Chromium's document.characterSet must name.
bool Describe(const std::string& folder, const std::string& file, const std::string& original,
              const std::string& mapName, PictureSize picture, int gridStep, std::string& json,
              bool namesEncoding = false);

std::string ReadAll(const std::string& path);

}  // namespace quorvel::peers
