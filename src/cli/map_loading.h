// Reading one map from a file exactly as the editor's Open Map reads it, with
// every problem reported on standard error.
#pragma once

#include <optional>
#include <string>

#include "editing/map_model.h"

namespace quorvel::cli {

struct LoadedMap {
    MapModel doc;
    MapType type = MapType::NCSA;  // the format read
    std::string encoding;          // a page's encoding ("windows-1252"); empty for a map file
};

// `type`: the format to read, detected from the content when not given.
// `mapName`: for a page, the map to read; without it the page's first map.
// Empty when the file cannot be read, holds a value that is not a number, or is
// a page without the map asked for; the message has then been given.
std::optional<LoadedMap> LoadMap(const std::string& fileName, std::optional<MapType> type,
                                 const std::optional<std::string>& mapName);

// Fails with a message when the file cannot be opened for reading or is not a
// regular file (a FIFO, a device or a folder is refused at once, never waited
// on). The library's detection and listing take an unreadable file for an
// empty one; the command line says so instead.
bool CheckReadable(const std::string& fileName);

}  // namespace quorvel::cli
