// quorvel-map: the map files of the Quorvel editor from the command line.
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
    // The arguments are taken as the bytes they are: file names need not be UTF-8.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return quorvel::cli::RunCommandLine(args);
}
