#include "shell/title_bar.h"

#include "editing/ui_text.h"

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

std::string TitleBarText(const MapDocument& doc) {
    std::string title(kProgramTitle);
    if (!doc.MapOpen) return title;
    // A new map has no file and shows no type.
    if (doc.MapUntitled) return FilledText(QUORVEL_TR("TitleBar", "%1 - Untitled"), {title});
    title += " - " + doc.MapFileName;
    if (doc.MapType == MapType::HTML) title += " [" + doc.MapName + "]";
    title += " \"";
    title += MapTypeName(doc.MapType);
    title += "\"";
    return LimitText(title);
}

}  // namespace quorvel
