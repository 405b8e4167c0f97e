// check FILE: what is wrong with a map, for people or as JSON.
#include "cli/check_report.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/map_loading.h"
#include "mapfiles/map_detection.h"
#include "mapfiles/map_source.h"

namespace quorvel::cli {

namespace {

// check tells a file it cannot read from a map with findings: both would
// otherwise end with 1.
constexpr int kExitFound = 1;
constexpr int kExitCannotCheck = 2;

}  // namespace

int RunCheck(const Arguments& args, const PictureSizeReader& pictures) {
    const std::string& file = args.files.front();
    MapCheckContext context;
    if (args.picture) {
        context.Picture = ReadPicture(pictures, *args.picture);
        if (!context.Picture) return kExitCannotCheck;
    }
    auto loaded = LoadMap(file, std::nullopt, args.map);
    if (!loaded) return kExitCannotCheck;
    loaded->doc.MapType = loaded->type;
    if (loaded->type == MapType::HTML) context.PageMapNames = ListHtmlMaps(file);
    context.ServerLineBytes = ServerLineBytes(loaded->doc, loaded->type);
    const std::vector<MapFinding> findings = CheckMap(loaded->doc, context);
    const std::string output = args.json ? FindingsJson(findings) : FindingsText(loaded->doc, findings);
    if (!WriteStandardOutput(output)) return kExitCannotCheck;
    return findings.empty() ? kExitSuccess : kExitFound;
}

}  // namespace quorvel::cli
