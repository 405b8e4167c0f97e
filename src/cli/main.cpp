// quorvel-map: the map files of the Quorvel editor from the command line.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/picture.h"
#include "platform/picture_size.h"

int main(int argc, char** argv) {
    // The arguments are taken as the bytes they are: file names need not be UTF-8.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    quorvel::InitializePictureDecoders(argc > 0 ? argv[0] : nullptr);
    // The picture layer is the only piece of Qt Gui in this program: it decodes
    // the --picture files as the editor does. No window system is needed.
    return quorvel::cli::RunCommandLine(args, &quorvel::ReadPictureSize, &quorvel::ReadPicturePixels);
}
