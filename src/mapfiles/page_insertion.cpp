#include "mapfiles/page_insertion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "mapfiles/atomic_file.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"

namespace quorvel {

namespace {

constexpr std::size_t kReadBlock = 1 << 20;

std::string UpperAsciiLetters(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

FileResult ReadFailure(const std::string& fileName, const std::string& reason) {
    return FileResult::Failure("Cannot read \"" + fileName + "\": " + reason);
}

// The whole of a regular file in memory, read in large blocks straight into
// place. Anything else is refused at once rather than waited for (a FIFO
// without a writer) or read without end (a device).
FileResult ReadWholeFile(const std::string& fileName, std::string& content) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return ReadFailure(fileName, std::strerror(errno));
    struct stat st {};
    std::string problem;
    if (::fstat(fd, &st) != 0) {
        problem = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        problem = std::strerror(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file";
    }
    // The size is only a hint (one byte more, to see the end at once): a file
    // that grows meanwhile is read to its end.
    std::size_t filled = 0;
    if (problem.empty()) content.assign(static_cast<std::size_t>(st.st_size) + 1, '\0');
    while (problem.empty()) {
        if (filled == content.size()) content.resize(filled + kReadBlock);
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) problem = std::strerror(errno);
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    content.resize(problem.empty() ? filled : 0);
    return problem.empty() ? FileResult::Success() : ReadFailure(fileName, problem);
}

}  // namespace

std::string MapStartPattern(std::string_view mapName) { return "<MAPNAME=\"" + UpperAsciiLetters(mapName) + "\""; }

std::optional<MapPlacement> PlaceMap(const PageSearch& search, std::string_view mapName) {
    MapPlacement placement;
    const TextMatch start = search(MapStartPattern(mapName), 0);
    if (start.Found()) {
        const TextMatch endTag = search("</MAP>", start.first);
        if (!endTag.Found()) return std::nullopt;
        placement.begin = start.first;
        placement.end = endTag.last + 1;
        placement.replaces = true;
        return placement;
    }
    const TextMatch html = search("<HTML>", 0);
    if (html.Found()) {
        placement.begin = placement.end = html.last + 1;
        placement.lineBreakBefore = true;
    }
    return placement;
}

FileResult InsertMapIntoHtml(const MapDocument& doc, const std::string& fileName, const std::string& mapName,
                             const std::string& imageName) {
    // One read; every search runs over these bytes, and they are what is kept.
    std::string page;
    if (FileResult read = ReadWholeFile(fileName, page); !read.ok) return read;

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
    return ReplaceFileContent(fileName, {bytes.substr(0, begin), placement->lineBreakBefore ? "\r\n" : "",
                                         mapText, bytes.substr(end)});
}

}  // namespace quorvel
