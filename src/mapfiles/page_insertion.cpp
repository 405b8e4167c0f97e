/*
 * Puts a map into an existing HTML page by splicing bytes. PlaceMap turns search results into a
 * half-open range, and InsertMapIntoHtml joins the bytes before it, the new map and the bytes
 * after it. The FileRewrite has to be read first, since the search and the kept pieces both look
 * into its bytes.
 */
#include "mapfiles/page_insertion.h"

#include <cerrno>
#include <cstring>

#include "mapfiles/atomic_file.h"
#include "mapfiles/file_rewrite.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"

namespace quorvel {

namespace {

std::string UpperAsciiLetters(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

std::string MapStartPattern(std::string_view mapName) { return "<MAPNAME=\"" + UpperAsciiLetters(mapName) + "\""; }

std::optional<MapPlacement> PlaceMap(const PageSearch& search, std::string_view mapName) {
    MapPlacement placement;
    const TextMatch start = search(MapStartPattern(mapName), 0);
    if (start.Found()) {
        // Searching from the start tag passes over the end tags of earlier maps; without one after
        // it the map's extent is unknown, so no placement is given.
        const TextMatch endTag = search("</MAP>", start.first);
        if (!endTag.Found()) return std::nullopt;
        placement.begin = start.first;
        placement.end = endTag.last + 1;
        placement.replaces = true;
        return placement;
    }
    const TextMatch html = search("<HTML>", 0);
    if (html.Found()) {
        // An empty range inserts without removing: a match over bytes 0 to 5 gives begin and end
        // 6, just past the tag.
        placement.begin = placement.end = html.last + 1;
        placement.lineBreakBefore = true;
    }
    return placement;
}

FileResult InsertMapIntoHtml(const MapDocument& doc, const std::string& fileName, const std::string& mapName,
                             const std::string& imageName) {
    // One read under the page's lock, held until the page is replaced; every
    // search runs over these bytes, and they are what is kept.
    FileRewrite rewrite(fileName);
    if (FileResult read = rewrite.OpenAndRead(); !read.ok) return read;
    const std::string& page = rewrite.Bytes();

    const PageSearch search = [&page](std::string_view pattern, std::int64_t start) {
        return FindTextInBuffer(page, pattern, start);
    };
    const std::optional<MapPlacement> placement = PlaceMap(search, mapName);
    if (!placement) {
        return FileResult::Failure("Cannot put the map \"" + mapName + "\" into \"" + fileName +
                                   "\": its start tag is not followed by \"</map>\"; the page was left unchanged");
    }

    const std::string mapText = LinesText(HtmlLines(doc, imageName, mapName, !placement->replaces));
    const std::string_view bytes(page);
    const auto begin = static_cast<std::size_t>(placement->begin);
    const auto end = static_cast<std::size_t>(placement->end);
    // The pieces are views, so mapText and the page's bytes must stay alive through this call. For
    // a new map begin equals end, and the two substr pieces together hold the whole page.
    return rewrite.Replace({bytes.substr(0, begin), placement->lineBreakBefore ? "\r\n" : "",
                            mapText, bytes.substr(end)});
}

}  // namespace quorvel
