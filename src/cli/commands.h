// The commands of quorvel-map. Each returns the program's exit status.
#pragma once

#include "cli/arguments.h"
#include "cli/picture_reading.h"

namespace quorvel::cli {

int RunDetect(const Arguments& args);
int RunList(const Arguments& args);
int RunRead(const Arguments& args);
int RunWrite(const Arguments& args, const PictureSizeReader& pictures);
int RunConvert(const Arguments& args, const PictureSizeReader& pictures);
int RunCheck(const Arguments& args, const PictureSizeReader& pictures);
int RunTrace(const Arguments& args, const PicturePixelsReader& pixels);

// Parses the command line (without the program's name) and runs its command;
// `pictures` reads the size of a --picture file.
int RunCommandLine(const std::vector<std::string>& args, const PictureSizeReader& pictures);
// The same, with `pixels` reading the picture that `trace` traces.
int RunCommandLine(const std::vector<std::string>& args, const PictureSizeReader& pictures,
                   const PicturePixelsReader& pixels);

}  // namespace quorvel::cli
