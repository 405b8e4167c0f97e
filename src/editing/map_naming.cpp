/*
 * Works out a map's name from the model or a file path, with kUnnamedMapName as the last resort,
 * so the result is never empty.
 */
#include "editing/map_naming.h"

#include <algorithm>

namespace quorvel {

namespace {

// Bytes from 0x80 up pass, so UTF-8 letters stay whole; as a signed char they would be negative
// and be dropped.
bool IsLeftOutOfName(unsigned char byte) { return byte <= 0x20 || byte == 0x7F; }

std::string BaseNameWithoutExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A leading dot starts a hidden file's name, not an extension.
    const std::size_t dot = base.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return std::string(base);
}

}  // namespace

std::string MapNameFromFile(std::string_view path) {
    std::string name;
    for (const char c : BaseNameWithoutExtension(path)) {
        if (!IsLeftOutOfName(static_cast<unsigned char>(c))) name += c;
    }
    return name.empty() ? std::string(kUnnamedMapName) : name;
}

// The result may view the caller's own characters, which must then outlive it.
std::string_view WrittenMapName(std::string_view mapName) { return mapName.empty() ? kUnnamedMapName : mapName; }

std::string MapNameOf(const MapModel& doc) {
    if (!doc.MapName.empty()) return doc.MapName;
    if (doc.MapUntitled || doc.MapFileName.empty()) return std::string(kUnnamedMapName);
    return MapNameFromFile(doc.MapFileName);
}

std::string ProposedMapName(const MapModel& doc, std::string_view savedFile) {
    // savedFile counts only where MapNameOf would fall back: an untitled map without a name, saved
    // as "a/site.html", is offered "site", not "map".
    if (!doc.MapName.empty() || (!doc.MapUntitled && !doc.MapFileName.empty())) return MapNameOf(doc);
    return MapNameFromFile(savedFile);
}

}  // namespace quorvel
