#include "shell/title_bar.h"

#include "text/ui_text.h"

namespace quorvel {

std::string_view MapTypeName(MapType type) {
    switch (type) {
    case MapType::NCSA:
        return "NCSA";
    case MapType::CERN:
        return "CERN";
    case MapType::HTML:
        return "HTML";
    }
    return "";
}

namespace {

constexpr std::string_view kModifiedMark = "[*]";

// `text` with each "[*]" doubled, as Qt's window title shows one literally.
std::string EscapedMarks(std::string_view text) {
    std::string escaped;
    for (std::size_t pos = 0;;) {
        const std::size_t at = text.find(kModifiedMark, pos);
        escaped.append(text.substr(pos, at == std::string_view::npos ? at : at - pos));
        if (at == std::string_view::npos) return escaped;
        escaped.append(kModifiedMark).append(kModifiedMark);
        pos = at + kModifiedMark.size();
    }
}

struct TitleParts {
    std::string document;  // "Quorvel - " and the file, or the program's name alone
    std::string rest;      // the map's name and type
};

TitleParts PartsOf(const MapModel& doc) {
    std::string title(kProgramTitle);
    if (!doc.MapOpen) return {title, {}};
    // A new map has no file and shows no type.
    if (doc.MapUntitled) return {FilledText(QUORVEL_TR("TitleBar", "%1 - Untitled"), {title}), {}};
    std::string rest;
    if (doc.MapType == MapType::HTML) rest += " [" + doc.MapName + "]";
    rest += " \"";
    rest += MapTypeName(doc.MapType);
    rest += "\"";
    return {title + " - " + doc.MapFileName, rest};
}

}  // namespace

std::string TitleBarText(const MapModel& doc) {
    const TitleParts parts = PartsOf(doc);
    return LimitText(parts.document + parts.rest);
}

std::string WindowTitlePattern(const MapModel& doc) {
    const TitleParts parts = PartsOf(doc);
    if (!doc.MapOpen) return parts.document;
    return LimitText(EscapedMarks(parts.document) + std::string(kModifiedMark) + EscapedMarks(parts.rest));
}

}  // namespace quorvel
