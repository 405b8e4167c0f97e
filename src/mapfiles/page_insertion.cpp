// Putting a map into an existing page (InsertMapIntoHtml of map_writer.h).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mapfiles/atomic_file.h"
#include "mapfiles/file_rewrite.h"
#include "mapfiles/html_page.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/page_byte_edits.h"
#include "mapfiles/page_map_update.h"
#include "mapfiles/page_text.h"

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
    const std::string& bytes = rewrite.Bytes();
    // The edits are made in the page's text and carried back to its bytes:
    // every byte outside them stays as it is.
    std::string problem;
    const std::optional<PageText> text = PageText::Decode(bytes, problem);
    if (!text) return Refusal(mapName, fileName, problem);
    const std::string_view page = text->Utf8();
    // In ISO-2022-JP the meaning of a byte depends on the escapes before it:
    // text put between two bytes of such a page may be read otherwise.
    if (text->EncodingName() == "ISO-2022-JP") {
        return Refusal(mapName, fileName, "a page in ISO-2022-JP cannot be changed in place");
    }

    const HtmlPage html(page);
    std::vector<PageEdit> edits;
    if (const PageMap* map = html.FindMap(mapName)) {
        if (!map->endTagBegin) return Refusal(mapName, fileName, "its start tag is not followed by \"</map>\"");
        std::optional<std::vector<PageEdit>> update = MapUpdateEdits(page, html, *map, doc);
        if (!update) return Refusal(mapName, fileName, "its areas do not stand inside it in their order");
        edits = std::move(*update);
    } else {
        edits.push_back(NewMapEdit(page, html, HtmlLines(doc, imageName, mapName, true)));
    }
    const std::optional<std::vector<PageEdit>> byteEdits = PageByteEdits(*text, std::move(edits));
    if (!byteEdits) {
        return Refusal(mapName, fileName,
                       "a tag or attribute name of the map holds a character that " +
                           std::string(text->EncodingName()) + " cannot hold");
    }
    const std::vector<std::string_view> pieces = EditedPagePieces(bytes, *byteEdits);
    if (const std::optional<std::string> change = EncodingChange(*text, pieces)) {
        return Refusal(mapName, fileName, *change);
    }
    return rewrite.Replace(pieces);
}

}  // namespace quorvel
