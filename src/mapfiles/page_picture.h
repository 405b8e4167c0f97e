// The picture that a page shows under one of its maps, so that the page alone
// can be opened with its map over that picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mapfiles/html_page.h"

namespace quorvel {

// The src of the page's first <img> whose usemap picks the map `mapName`
// (usemap="#nav" picks the first map named or with the id "nav", as a
// browser's does), without the spaces around it; none when no such image has
// a src.
std::optional<std::string> PictureSourceOfMap(const HtmlPage& page, std::string_view mapName);
// That image itself; null when there is none.
const PageImage* ImageOfMap(const HtmlPage& page, std::string_view mapName);

// The most pixels a width or height of an <img> is taken at.
inline constexpr int kMaxShownPixels = 1'000'000;
// The whole pixels of an <img>'s width or height attribute, read as a
// browser reads a dimension ("400", " 400px" are 400): none for a
// percentage, a fraction, zero, no digits, or more than kMaxShownPixels.
std::optional<int> PixelsOfDimension(const std::optional<std::string>& value);

// The picture file that `source` names, taken relative to the folder of the
// page `pageFile` as a browser resolves it (percent-escapes decoded, "../"
// followed, a query or fragment dropped); none when it names no local file
// (an http: URL). A `baseHref` (the page's <base href>) that leads to a local
// folder takes the page's folder's place, as it does in a browser; one that
// leads elsewhere (a web address) is passed over, so that a copy of a site
// kept on disk still finds its pictures beside its pages.
std::optional<std::string> PicturePathBesidePage(const std::string& pageFile, const std::string& source,
                                                 const std::optional<std::string>& baseHref = std::nullopt);

struct PagePicture {
    std::string path;   // the picture file, when found
    std::string error;  // else the message naming the page, what was looked for and why it was not taken
    // The size the page shows the picture at, as its <img> gives it (each
    // side when given): the map's coordinates are taken in that size.
    std::optional<int> shownWidth;
    std::optional<int> shownHeight;
};
// The steps for the page `pageFile`, read from its file: the picture must be a
// file that can be read.
PagePicture FindPagePicture(const std::string& pageFile, const std::string& mapName);

}  // namespace quorvel
