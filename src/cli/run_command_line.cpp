// The dispatch from the command line to its command.
#include "cli/commands.h"
#include "cli/console.h"

#include <new>

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be defined by the build"
#endif

namespace quorvel::cli {

namespace {

int RunCommand(const std::vector<std::string>& args, const PictureSizeReader& pictures,
               const PicturePixelsReader& pixels) {
    const ParsedArguments parsed = ParseArguments(args);
    if (!parsed.arguments) return UsageFailure(parsed.usageError);
    const Arguments& a = *parsed.arguments;
    switch (a.command) {
        case Command::Help: return WriteStandardOutput(UsageText()) ? kExitSuccess : kExitFailure;
        case Command::Version:
            return WriteStandardOutput(std::string("quorvel-map ") + QUORVEL_VERSION + "\n") ? kExitSuccess : kExitFailure;
        case Command::Detect: return RunDetect(a);
        case Command::List: return RunList(a);
        case Command::Read: return RunRead(a);
        case Command::Write: return RunWrite(a, pictures);
        case Command::Convert: return RunConvert(a, pictures);
        case Command::Check: return RunCheck(a, pictures);
        case Command::Trace: return RunTrace(a, pixels);
    }
    return kExitUsage;
}

}  // namespace

// Memory that runs out ends the command with a message, not an abort. Files are
// only ever replaced whole, so a command stopped here leaves every file as it
// was.
int RunCommandLine(const std::vector<std::string>& args, const PictureSizeReader& pictures) {
    return RunCommandLine(args, pictures, {});
}

int RunCommandLine(const std::vector<std::string>& args, const PictureSizeReader& pictures,
                   const PicturePixelsReader& pixels) {
    try {
        return RunCommand(args, pictures, pixels);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return kExitFailure;
    }
}

}  // namespace quorvel::cli
