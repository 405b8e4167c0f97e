// write: a map from JSON on standard input into a map file or a page.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/map_json.h"
#include "cli/map_saving.h"

namespace quorvel::cli {

namespace {

std::optional<std::string> ReadStandardInput() {
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, got);
    if (std::ferror(stdin)) {
        ReportError(std::string("cannot read standard input: ") + std::strerror(errno));
        return std::nullopt;
    }
    return text;
}

// The SVG map of the JSON's map, over the picture --picture.
int WriteSvg(const Arguments& args, const PictureSizeReader& pictures) {
    if (!args.picture) return UsageFailure("an SVG map needs --picture, the picture it lies over");
    const auto size = ReadPicture(pictures, *args.picture);
    if (!size) return kExitFailure;
    const auto input = ReadStandardInput();
    if (!input) return kExitFailure;
    const auto parsed = MapFromJson(*input);
    if (!parsed.map) {
        ReportError("standard input: " + parsed.error);
        return kExitFailure;
    }
    return SaveSvgMap(parsed.map->doc, *args.output, *args.picture, *size) ? kExitSuccess : kExitFailure;
}

}  // namespace

int RunWrite(const Arguments& args, const PictureSizeReader& pictures) {
    if (args.svg) return WriteSvg(args, pictures);
    const std::string& output = *args.output;
    const bool html = *args.type == MapType::HTML;
    // Into an existing page the map replaces the map of its name: that name must
    // be the user's explicit choice, never whatever the JSON happens to carry.
    if (html && IsExistingPage(output) && !args.map) {
        return UsageFailure("writing into the existing page " + Quoted(output) +
                            " needs --map, the name of the map to replace or insert");
    }
    const auto input = ReadStandardInput();
    if (!input) return kExitFailure;
    auto parsed = MapFromJson(*input);
    if (!parsed.map) {
        ReportError("standard input: " + parsed.error);
        return kExitFailure;
    }
    MapModel& doc = parsed.map->doc;
    const std::string mapName = args.map ? *args.map : doc.MapName;
    if (html && mapName.empty()) return UsageFailure("an HTML map needs a name: give --map");
    doc.MapName = mapName;
    doc.MapType = *args.type;
    const SaveTarget target{output, *args.type, mapName, args.picture.value_or("")};
    return SaveMap(doc, target) ? kExitSuccess : kExitFailure;
}

}  // namespace quorvel::cli
