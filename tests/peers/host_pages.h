// The pictures and existing web pages that the written maps go with.
#pragma once

#include <string>

#include "random_map.h"

namespace quorvel::peers {

// An uncompressed 24-bit BMP of the given size, plain grey: browsers show it,
// and only its size matters to the hit tests.
bool WriteGreyBmp(const std::string& fileName, PictureSize size);

// A page without a map of that name: the writer inserts the map after <body>.
// It holds a decoy map of another name that covers any picture.
std::string PageWithoutTheMap();

// A page that already shows the picture with a map of that name whose one area
// covers the whole picture with `staleUrl`: the writer replaces that map and
// keeps the page's own <img>.
std::string PageWithStaleMap(const std::string& mapName, const std::string& pictureName,
                             const std::string& staleUrl);

bool WriteTextFile(const std::string& fileName, const std::string& text);

}  // namespace quorvel::peers
