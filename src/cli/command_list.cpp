// list FILE: the names of the page's maps, one a line, in page order.
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/map_loading.h"
#include "mapfiles/map_detection.h"

namespace quorvel::cli {

int RunList(const Arguments& args) {
    const std::string& file = args.files.front();
    if (!CheckReadable(file)) return kExitFailure;
    const PageMapList list = ListPageMaps(file);
    if (list.problem) {
        ReportError("cannot read " + Quoted(file) + ": " + *list.problem);
        return kExitFailure;
    }
    std::string text;
    for (const std::string& name : list.names) text += name + "\n";
    return WriteStandardOutput(text) ? kExitSuccess : kExitFailure;
}

}  // namespace quorvel::cli
