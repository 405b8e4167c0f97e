// How the commands learn a picture's size. The command line's own code knows
// no picture formats: the program hands it the picture layer's reader (the
// one the editor opens pictures with), and the tests may hand it another.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editing/picture_size.h"
#include "editing/pixel_view.h"

namespace quorvel::cli {

// The size of the picture file `path`, or empty with `error` naming the file
// and the reason.
using PictureSizeReader = std::function<std::optional<PictureSize>(const std::string& path, std::string& error)>;

// The size, or empty with the error reported.
std::optional<PictureSize> ReadPicture(const PictureSizeReader& reader, const std::string& path);

// The pixels of the picture file `path`, or empty with `error` naming the file
// and the reason.
using PicturePixelsReader =
    std::function<std::optional<PixelPicture>(const std::string& path, std::string& error)>;

}  // namespace quorvel::cli
