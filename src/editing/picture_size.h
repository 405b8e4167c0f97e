// The size of the picture under a map, in pixels, as the file logic needs it
// without the picture itself.
#pragma once

namespace quorvel {

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

}  // namespace quorvel
