/*
 * Builds the colour table of an indexed picture from one of four sources and swaps a line's
 * indexes for colours in place. The builders set the count that ApplyPalette then uses as the
 * bound of its lookups.
 */
#include "platform/pcx_palette.h"

namespace quorvel::picture_detail {

PcxPalette MonochromePalette() {
    PcxPalette palette;
    palette.colours[0] = PcxRgb(0, 0, 0);
    palette.colours[1] = PcxRgb(255, 255, 255);
    palette.count = 2;
    return palette;
}

PcxPalette HeaderPalette(const PcxHeader& header) {
    PcxPalette palette;
    for (size_t i = 0; i < header.palette.size(); ++i) palette.colours[i] = header.palette[i];
    palette.count = int(header.palette.size());
    return palette;
}

PcxPalette GrayRampPalette() {
    PcxPalette palette;
    for (int i = 0; i < 256; ++i) palette.colours[size_t(i)] = PcxRgb(i, i, i);
    palette.count = 256;
    return palette;
}

PcxPalette PaletteOfBytes(const unsigned char* rgb) {
    PcxPalette palette;
    // Reads 768 bytes in all, so `rgb` must point at that many.
    for (size_t i = 0; i < palette.colours.size(); ++i, rgb += 3) palette.colours[i] = PcxRgb(rgb[0], rgb[1], rgb[2]);
    palette.count = 256;
    return palette;
}

int ApplyPalette(const PcxPalette& palette, PcxColour* pixels, int width) {
    for (int x = 0; x < width; ++x) {
        const PcxColour index = pixels[x];
        // Entries from the count on are zero: without this test, index 2 in a two-colour palette
        // would pass as colour 0.
        if (index >= PcxColour(palette.count)) return x;
        pixels[x] = palette.colours[index];
    }
    return -1;
}

}  // namespace quorvel::picture_detail
