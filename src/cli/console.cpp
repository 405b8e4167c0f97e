#include "cli/console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/terminal_text.h"

namespace quorvel::cli {

namespace {

void ToStandardError(std::string_view prefix, std::string_view text) {
    std::string line = "quorvel-map: ";
    line += prefix;
    // Messages quote file names and texts of the map: one line each, with no
    // control character reaching the terminal.
    line += TerminalText(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void ReportError(std::string_view text) { ToStandardError("", text); }

void ReportWarning(std::string_view text) { ToStandardError("warning: ", text); }

void ReportOutOfMemory() {
    // A fixed text, written without allocating anything.
    std::fputs("quorvel-map: there is not enough memory to finish the command; it was stopped\n", stderr);
    std::fflush(stderr);
}

int UsageFailure(std::string_view text) {
    ToStandardError("", text);
    ToStandardError("", "try 'quorvel-map --help'");
    return kExitUsage;
}

bool WriteStandardOutput(std::string_view bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    // The flush runs even after a short write, and its result counts too: a full disk may show
    // only when the buffered bytes leave the process, after fwrite has accepted them all.
    if (std::fflush(stdout) == 0 && written) return true;
    ReportError(std::string("cannot write to standard output: ") + std::strerror(errno));
    return false;
}

std::string Quoted(std::string_view fileName) { return "\"" + std::string(fileName) + "\""; }

}  // namespace quorvel::cli
