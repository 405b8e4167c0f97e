// list FILE: the names of the page's maps, one a line, in page order, their
// control characters escaped.
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/map_loading.h"
#include "cli/terminal_text.h"
#include "mapfiles/map_detection.h"

namespace quorvel::cli {

int RunList(const Arguments& args) {
    const std::string& file = args.files.front();
    if (!CheckReadable(file)) return kExitFailure;
    const PageMapList list = ReadPageMapList(file);
    if (list.problem) {
        ReportError(*list.problem);
        return kExitFailure;
    }
    std::string text;
    // One name a line, whatever characters the names hold.
    for (const std::string& name : list.names) text += TerminalText(name) + "\n";
    return WriteStandardOutput(text) ? kExitSuccess : kExitFailure;
}

}  // namespace quorvel::cli
