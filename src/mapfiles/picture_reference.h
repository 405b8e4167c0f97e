// How a saved page or SVG map refers to its picture: by the picture's path
// relative to the saved file, so that a browser opening the file finds the
// picture wherever the two lie.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace quorvel {

struct PictureReference {
    std::string url;                     // the <img src> / <image href>, before attribute escaping
    std::optional<std::string> warning;  // why `url` does not lead to the picture, when it does not
};

// The reference to the picture at `imageName` (as the picture layer reports
// it, or as given on the command line: relative names are taken from the
// working folder) from a file saved at `savedFile`. A picture in the saved
// file's folder is named alone, as PictureUrl names it; one elsewhere by
// "../" and folder segments (FolderSegmentUrl) before that name. A picture
// that is not there (none is open, or the path leads nowhere) keeps the bare
// name and a warning naming the saved file; so does one whose name PictureUrl
// would cut (a "\" or ":" in it). With no `savedFile` (text that goes to no
// file) the bare name stands, without a warning.
PictureReference ReferToPicture(std::string_view imageName, std::string_view savedFile);

// `written` with the reference's warning when the write succeeded: a file
// that refers to its picture tells its caller when that reference fails.
FileResult WithPictureWarning(FileResult written, const PictureReference& reference);

}  // namespace quorvel
