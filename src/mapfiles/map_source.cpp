#include "mapfiles/map_source.h"

namespace quorvel {

std::string PictureFileName(std::string_view imageName) {
    const auto cut = imageName.find_last_of("/\\:");
    return std::string(cut == std::string_view::npos ? imageName : imageName.substr(cut + 1));
}

}  // namespace quorvel
