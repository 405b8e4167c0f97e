// The commands of quorvel-map. Each returns the program's exit status.
#pragma once

#include "cli/arguments.h"

namespace quorvel::cli {

int RunDetect(const Arguments& args);
int RunList(const Arguments& args);
int RunRead(const Arguments& args);
int RunWrite(const Arguments& args);
int RunConvert(const Arguments& args);

// Parses the command line (without the program's name) and runs its command.
int RunCommandLine(const std::vector<std::string>& args);

}  // namespace quorvel::cli
