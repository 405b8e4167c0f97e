// The colours of a PCX picture with palette indexes, from wherever its layout
// keeps them, and their application to a line of indexes.
#pragma once

#include "platform/pcx_header.h"

#include <array>

namespace quorvel::picture_detail {

struct PcxPalette {
    std::array<PcxColour, 256> colours{};
    int count = 0;  // indexes from here on name no colour
};

// Black and white: a set bit is a lit pixel.
PcxPalette MonochromePalette();
PcxPalette HeaderPalette(const PcxHeader& header);
PcxPalette GrayRampPalette();

inline constexpr qsizetype kPcxPaletteBytes = 3 * 256;
// 256 colours of three bytes each, red, green, blue, as they follow the pixels.
PcxPalette PaletteOfBytes(const unsigned char* rgb);

// Replaces each of the `width` indexes by its colour. Returns the position of
// the first index the palette has no colour for (that one and the rest are
// left as they are), or -1 when all had one.
int ApplyPalette(const PcxPalette& palette, PcxColour* pixels, int width);

}  // namespace quorvel::picture_detail
