// detect FILE: the map type the editor would open FILE as.
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/map_loading.h"
#include "cli/map_type_names.h"
#include "mapfiles/map_detection.h"

namespace quorvel::cli {

int RunDetect(const Arguments& args) {
    const std::string& file = args.files.front();
    if (!CheckReadable(file)) return kExitFailure;
    const std::string line = std::string(MapTypeName(DetectMapType(file))) + "\n";
    return WriteStandardOutput(line) ? kExitSuccess : kExitFailure;
}

}  // namespace quorvel::cli
