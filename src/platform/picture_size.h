// The size of a picture file, for the callers that need only that (the
// command line's SVG output and map check): read by the very decoders the
// editor opens pictures with, so a picture has the same size in both, and a
// file the editor would refuse is refused here with the editor's message.
#pragma once

#include <optional>
#include <string>

#include "editing/picture_size.h"
#include "editing/pixel_view.h"

namespace quorvel {

// The picture's width and height, or empty with `error` set to "Cannot read
// picture <full path>: <reason>".
std::optional<PictureSize> ReadPictureSize(const std::string& path, std::string& error);

// The picture's pixels as the editor holds them (opaque 0xFFRRGGBB), for
// `quorvel-map trace`; empty with `error` as above.
std::optional<PixelPicture> ReadPicturePixels(const std::string& path, std::string& error);

}  // namespace quorvel
