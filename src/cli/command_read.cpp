// read FILE: one map of FILE as JSON.
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/map_json.h"
#include "cli/map_loading.h"

namespace quorvel::cli {

// Loads one map of the file and prints it as a single line of JSON; a failed load or a failed
// write gives the failure status.
int RunRead(const Arguments& args) {
    const std::string& file = args.files.front();
    const auto loaded = LoadMap(file, args.type, args.map);
    if (!loaded) return kExitFailure;
    const MapJsonText json = MapToJson(loaded->doc, loaded->type, loaded->encoding);
    // Invalid bytes only bring a warning on standard error: the JSON is still printed and the
    // status stays the same.
    for (const std::string& member : json.notUtf8) {
        ReportWarning(Quoted(file) + ": " + member + " is not valid UTF-8; its invalid bytes are shown as U+FFFD");
    }
    return WriteStandardOutput(json.json + "\n") ? kExitSuccess : kExitFailure;
}

}  // namespace quorvel::cli
