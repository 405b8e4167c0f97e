// The dispatch from the command line to its command.
#include "cli/commands.h"
#include "cli/console.h"

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be defined by the build"
#endif

namespace quorvel::cli {

int RunCommandLine(const std::vector<std::string>& args, const PictureSizeReader& pictures) {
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
    }
    return kExitUsage;
}

}  // namespace quorvel::cli
