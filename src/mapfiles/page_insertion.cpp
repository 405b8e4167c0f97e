// Putting a map into an existing page (InsertMapIntoHtml of map_writer.h).
#include <optional>
#include <string>
#include <vector>

#include "mapfiles/atomic_file.h"
#include "mapfiles/file_rewrite.h"
#include "mapfiles/html_page.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/page_map_update.h"
#include "mapfiles/picture_reference.h"

namespace quorvel {

namespace {

FileResult Refusal(const std::string& mapName, const std::string& fileName, const std::string& why) {
    return FileResult::Failure("Cannot put the map \"" + mapName + "\" into \"" + fileName + "\": " + why +
                               "; the page was left unchanged");
}

}  // namespace

FileResult InsertMapIntoHtml(const MapDocument& doc, const std::string& fileName, const std::string& mapName,
                             const std::string& imageName) {
    // One read under the page's lock, held until the page is replaced; the
    // parser runs over these bytes, and they are what is kept.
    FileRewrite rewrite(fileName);
    if (FileResult read = rewrite.OpenAndRead(); !read.ok) return read;
    const std::string& page = rewrite.Bytes();

    const HtmlPage html(page);
    std::vector<PageEdit> edits;
    std::optional<std::string> warning;  // only a new map brings an <img> that refers to the picture
    if (const PageMap* map = html.FindMap(mapName)) {
        if (!map->endTagBegin) return Refusal(mapName, fileName, "its start tag is not followed by \"</map>\"");
        std::optional<std::vector<PageEdit>> update = MapUpdateEdits(page, html, *map, doc);
        if (!update) return Refusal(mapName, fileName, "its areas do not stand inside it in their order");
        edits = std::move(*update);
    } else {
        edits.push_back(NewMapEdit(page, html, HtmlLines(doc, imageName, mapName, true, fileName)));
        warning = ReferToPicture(imageName, fileName).warning;
    }
    FileResult result = rewrite.Replace(EditedPagePieces(page, edits));
    if (result.ok && warning) result.warning = *warning;
    return result;
}

}  // namespace quorvel
