// Putting a map into an existing page (InsertMapIntoHtml of map_writer.h).
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/file_rewrite.h"
#include "mapfiles/html_escape.h"
#include "mapfiles/html_page.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/page_byte_edits.h"
#include "mapfiles/page_map_update.h"
#include "mapfiles/page_text.h"
#include "mapfiles/picture_reference.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

FileResult Refusal(const std::string& mapName, const std::string& fileName, const std::string& why) {
    return FileResult::Failure(FilledText(
        QUORVEL_TR("PageInsertion", "Cannot put the map \"%1\" into \"%2\": %3; the page was left unchanged"),
        {mapName, fileName, why}));
}

// Line and column (from 1) of a byte of the page, for messages.
std::string LineAndColumn(std::string_view page, std::size_t at) {
    const std::string_view before = page.substr(0, at);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    return FilledText(QUORVEL_TR("PageInsertion", "line %1, column %2"),
                      {std::to_string(line), std::to_string(column)});
}

std::string MissingEndTag(std::string_view page, const PageMap& map) {
    if (!map.ignoredEndTag) return QUORVEL_TR("PageInsertion", "its start tag is not followed by \"</map>\"");
    return FilledText(QUORVEL_TR("PageInsertion",
                                 "the \"</map>\" at %1 stands inside the <%2> opened within the map and not closed "
                                 "before it, so browsers ignore it there and the map runs on past it; close the <%2> "
                                 "before \"</map>\""),
                      {LineAndColumn(page, *map.ignoredEndTag), map.ignoredEndTagInside});
}

// A new map must be found again under its name: the page reads the name
// written into it as a browser does, which some names do not survive (a
// NUL or a byte that is no UTF-8 becomes U+FFFD). A second save would then
// add a second map.
std::optional<std::string> NewMapNameProblem(const std::string& mapName) {
    const HtmlPage probe("<map name=\"" + EscapeAttributeValue(mapName) + "\"></map>");
    if (!probe.Maps().empty() && probe.Maps().front().name == mapName) return std::nullopt;
    return QUORVEL_TR("PageInsertion",
                      "a page cannot hold that map name as it is (a browser reads it otherwise: a NUL or a byte "
                      "that is not UTF-8 becomes U+FFFD)");
}

}  // namespace

FileResult InsertMapIntoHtml(const MapModel& doc, const std::string& fileName, const std::string& mapName,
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
        return Refusal(mapName, fileName,
                       QUORVEL_TR("PageInsertion", "a page in ISO-2022-JP cannot be changed in place"));
    }

    const HtmlPage html(page);
    if (html.Refusal()) return Refusal(mapName, fileName, *html.Refusal());
    std::vector<PageEdit> edits;
    std::optional<std::string> warning;  // only a new map brings an <img> that refers to the picture
    if (const PageMap* map = html.FindMap(mapName)) {
        if (!map->endTagBegin) return Refusal(mapName, fileName, MissingEndTag(page, *map));
        std::optional<std::vector<PageEdit>> update = MapUpdateEdits(page, html, *map, doc);
        if (!update) {
            return Refusal(mapName, fileName,
                           QUORVEL_TR("PageInsertion", "its areas do not stand inside it in their order"));
        }
        edits = std::move(*update);
    } else {
        if (const auto problem = NewMapNameProblem(mapName)) return Refusal(mapName, fileName, *problem);
        std::optional<PageEdit> edit = NewMapEdit(page, html, HtmlLines(doc, imageName, mapName, true, fileName));
        if (!edit) {
            return Refusal(mapName, fileName,
                           QUORVEL_TR("PageInsertion", "it is a frameset page (<frameset>), which has no body to "
                                                       "hold a map and a picture"));
        }
        edits.push_back(std::move(*edit));
        warning = ReferToPicture(imageName, fileName).warning;
    }
    const std::optional<std::vector<PageEdit>> byteEdits = PageByteEdits(*text, std::move(edits));
    if (!byteEdits) {
        return Refusal(mapName, fileName,
                       FilledText(QUORVEL_TR("PageInsertion",
                                             "the map holds a character that %1 cannot hold where it stands (in a "
                                             "tag or attribute name, or a C1 control character, which no character "
                                             "reference gives back)"),
                                  {text->EncodingName()}));
    }
    const std::vector<std::string_view> pieces = EditedPagePieces(bytes, *byteEdits);
    if (const std::optional<std::string> change = EncodingChange(*text, pieces)) {
        return Refusal(mapName, fileName, *change);
    }
    FileResult result = rewrite.Replace(pieces);
    if (result.ok && warning) result.warning = result.warning.empty() ? *warning : result.warning + "\n" + *warning;
    return result;
}

}  // namespace quorvel
