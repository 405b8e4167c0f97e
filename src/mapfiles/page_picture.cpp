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

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kAsciiSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kAsciiSpaces) - first + 1);
}

// A file: URL on this machine (none of another host).
bool IsLocalUrl(const QUrl& url) { return url.isValid() && url.isLocalFile() && url.host().isEmpty(); }

}  // namespace

std::optional<std::string> PictureSourceOfMap(const HtmlPage& page, std::string_view mapName) {
    const PageMap* map = page.FindMap(mapName);
    if (map == nullptr) return std::nullopt;
    for (const PageImage& image : page.MapImages()) {
        // A usemap names its map after the first "#"; without one it names none.
        const std::size_t hash = image.useMap.find('#');
        if (hash == std::string::npos || page.FindMap(std::string_view(image.useMap).substr(hash + 1)) != map)
            continue;
        if (!image.source) continue;
        const std::string_view source = Trimmed(*image.source);
        if (!source.empty()) return std::string(source);
    }
    return std::nullopt;
}

std::optional<std::string> PicturePathBesidePage(const std::string& pageFile, const std::string& source,
                                                 const std::optional<std::string>& baseHref) {
    QUrl base = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(pageFile)).absoluteFilePath());
    if (baseHref) {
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
    std::string bytes;
    if (const std::optional<std::string> why = ReadWholePage(pageFile, bytes)) return {{}, pageFile + ": " + *why};
    const HtmlPage page(bytes);
    const std::optional<std::string> source = PictureSourceOfMap(page, mapName);
    if (!source) {
        return {{}, FilledText(QUORVEL_TR("PagePicture", "%1: no <img> of the page shows the map \"%2\" (an <img "
                                                         "src=... usemap=\"#%2\">)"),
                               {pageFile, mapName})};
    }
    const std::optional<std::string> path = PicturePathBesidePage(pageFile, *source, page.BaseHref());
    if (!path) {
        return {{}, FilledText(QUORVEL_TR("PagePicture",
                                          "%1: the picture of the map \"%2\" is not a file beside the page: %3"),
                               {pageFile, mapName, *source})};
    }
    if (const std::optional<std::string> why = WhyUnreadable(*path)) {
        return {{}, FilledText(QUORVEL_TR("PagePicture", "%1: the picture of the map \"%2\" (%3) cannot be read: %4: %5"),
                               {pageFile, mapName, *source, *path, *why})};
    }
    return {*path, {}};
}

}  // namespace quorvel
