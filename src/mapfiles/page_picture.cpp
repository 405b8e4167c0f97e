/*
 * Finds the picture file behind one map of an HTML page: it picks the image that uses the map,
 * resolves its src to a local path and tests whether that file can be read. FindPagePicture runs
 * the whole chain and turns each failure into a message, while the other functions answer single
 * questions about a page already parsed. ImageOfMap is what they share: it hands out only images
 * whose src is present and not blank, and its callers dereference the src relying on that.
 */
#include "mapfiles/page_picture.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

#include "mapfiles/page_limits.h"
#include "storage/file_bytes.h"
#include "storage/page_file.h"
#include "text/ui_text.h"

namespace quorvel {
namespace {

constexpr std::string_view kAsciiSpaces = " \t\n\f\r";

// The result is a view into `text` and must not outlive it; text of spaces alone gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kAsciiSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kAsciiSpaces) - first + 1);
}

// A file: URL on this machine (none of another host).
bool IsLocalUrl(const QUrl& url) { return url.isValid() && url.isLocalFile() && url.host().isEmpty(); }

}  // namespace

const PageImage* ImageOfMap(const HtmlPage& page, std::string_view mapName) {
    const PageMap* map = page.FindMap(mapName);
    if (map == nullptr) return nullptr;
    for (const PageImage& image : page.MapImages()) {
        // A usemap names its map after the first "#"; without one it names none.
        const std::size_t hash = image.useMap.find('#');
        // Maps are compared by address: the usemap goes through the same FindMap as `mapName`, so
        // differing names that lead to one map still match.
        if (hash == std::string::npos || page.FindMap(std::string_view(image.useMap).substr(hash + 1)) != map)
            continue;
        // An image without a usable src does not end the search; a later image of the same map can
        // still be taken.
        if (image.source && !Trimmed(*image.source).empty()) return &image;
    }
    return nullptr;
}

std::optional<std::string> PictureSourceOfMap(const HtmlPage& page, std::string_view mapName) {
    const PageImage* image = ImageOfMap(page, mapName);
    if (image == nullptr) return std::nullopt;
    return std::string(Trimmed(*image->source));
}

std::optional<int> PixelsOfDimension(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    std::string_view text = *value;
    const std::size_t first = text.find_first_not_of(kAsciiSpaces);
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);
    int pixels = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        pixels = pixels * 10 + (text[digits] - '0');
        // Tested after each digit so that the int cannot overflow: at most 1'000'000 enters the
        // next step, which then makes 10'000'009 at the highest.
        if (pixels > kMaxShownPixels) return std::nullopt;
    }
    if (digits == 0 || pixels == 0) return std::nullopt;
    // Other tails are ignored: "400px" and "400." both give 400, as a point counts only with a
    // digit after it.
    const std::string_view rest = text.substr(digits);
    // "50%" is relative to the page's layout; "400.5" a size no whole pixel matches.
    if (rest.starts_with('%') || (rest.starts_with('.') && rest.size() > 1 && rest[1] >= '0' && rest[1] <= '9'))
        return std::nullopt;
    return pixels;
}

std::optional<std::string> PicturePathBesidePage(const std::string& pageFile, const std::string& source,
                                                 const std::optional<std::string>& baseHref) {
    // QUrl::resolved needs an absolute base, so a relative page path is completed first. The base
    // is the page file itself; resolving replaces its last segment.
    QUrl base = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(pageFile)).absoluteFilePath());
    if (baseHref) {
        // A relative base href is resolved against the page: "img/" in /site/a.html makes
        // /site/img/ the base.
        const QUrl stated = base.resolved(QUrl(QString::fromStdString(std::string(Trimmed(*baseHref)))));
        if (IsLocalUrl(stated)) base = stated;
    }
    const QUrl picture = base.resolved(QUrl(QString::fromStdString(source)));
    if (!IsLocalUrl(picture)) return std::nullopt;
    const QString path = picture.toLocalFile();
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

PagePicture FindPagePicture(const std::string& pageFile, const std::string& mapName) {
    PagePicture found;
    std::string bytes;
    if (const std::optional<std::string> why = ReadWholePage(pageFile, bytes)) {
        found.error = pageFile + ": " + *why;
        return found;
    }
    const HtmlPage page(bytes);
    const PageImage* image = ImageOfMap(page, mapName);
    if (image == nullptr) {
        found.error = FilledText(QUORVEL_TR("PagePicture", "%1: no <img> of the page shows the map \"%2\" (an <img "
                                                           "src=... usemap=\"#%2\">)"),
                                 {pageFile, mapName});
        return found;
    }
    // The sizes are set before the path is looked up, so a result with an error about the file
    // still carries them.
    found.shownWidth = PixelsOfDimension(image->width);
    found.shownHeight = PixelsOfDimension(image->height);
    const std::string source(Trimmed(*image->source));
    const std::optional<std::string> path = PicturePathBesidePage(pageFile, source, page.BaseHref());
    if (!path) {
        found.error = FilledText(
            QUORVEL_TR("PagePicture", "%1: the picture of the map \"%2\" is not a file beside the page: %3"),
            {pageFile, mapName, source});
    } else if (const std::optional<std::string> why = WhyUnreadable(*path)) {
        found.error = FilledText(
            QUORVEL_TR("PagePicture", "%1: the picture of the map \"%2\" (%3) cannot be read: %4: %5"),
            {pageFile, mapName, source, *path, *why});
    } else {
        found.path = *path;
    }
    return found;
}

}  // namespace quorvel
