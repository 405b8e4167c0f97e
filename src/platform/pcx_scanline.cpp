/*
 * Turns the planes of one decoded line into a row of 32-bit words, either palette indexes or
 * finished colours. Planes start `bytesPerLine` apart and the loops stop at `width`, which is how
 * padding stays unread.
 */
#include "platform/pcx_scanline.h"

namespace quorvel::picture_detail {

namespace {

// value * alpha / 255, rounded as Qt's raster engine rounds it.
int TimesAlpha(int value, int alpha) {
    const int t = value * alpha;
    // Divides by 255 without a division: 200 at alpha 128 gives t = 25600, then (25600 + 100 +
    // 128) >> 8 = 100.
    return (t + (t >> 8) + 0x80) >> 8;
}

// A channel of a colour with `alpha` over a white background.
int OverWhite(int value, int alpha) { return TimesAlpha(value, alpha) + (255 - alpha); }

}  // namespace

void UnpackIndexes(const unsigned char* plane, int width, int bitsPerPixel, PcxColour* out) {
    if (bitsPerPixel == 8) {
        for (int x = 0; x < width; ++x) out[x] = plane[x];
        return;
    }
    const int mask = (1 << bitsPerPixel) - 1;
    for (int x = 0; x < width; ++x) {
        const int bit = x * bitsPerPixel;
        // At 2 bits a pixel, x = 5 starts at bit 10: byte 1, shift 8 - 2 - 2 = 4.
        const int shift = 8 - bitsPerPixel - (bit & 7);
        out[x] = PcxColour((plane[bit >> 3] >> shift) & mask);
    }
}

void GatherPlaneBits(const unsigned char* line, int width, int planes, qsizetype bytesPerLine, PcxColour* out) {
    for (int x = 0; x < width; ++x) {
        const int shift = 7 - (x & 7);
        PcxColour index = 0;
        // Bits 1, 0, 1 from planes 0, 1, 2 make index 5.
        for (int p = 0; p < planes; ++p) index |= PcxColour((line[p * bytesPerLine + (x >> 3)] >> shift) & 1) << p;
        out[x] = index;
    }
}

void InterleaveRgb(const unsigned char* line, int width, qsizetype bytesPerLine, PcxColour* out) {
    const unsigned char* red = line;
    const unsigned char* green = line + bytesPerLine;
    const unsigned char* blue = line + 2 * bytesPerLine;
    for (int x = 0; x < width; ++x) out[x] = PcxRgb(red[x], green[x], blue[x]);
}

void InterleaveRgbaOverWhite(const unsigned char* line, int width, qsizetype bytesPerLine, PcxColour* out) {
    const unsigned char* red = line;
    const unsigned char* green = line + bytesPerLine;
    const unsigned char* blue = line + 2 * bytesPerLine;
    const unsigned char* alpha = line + 3 * bytesPerLine;
    for (int x = 0; x < width; ++x) {
        const int a = alpha[x];
        // Alpha 0 gives 255 in each channel whatever the colour, and alpha 255 leaves the colour
        // unchanged.
        out[x] = PcxRgb(OverWhite(red[x], a), OverWhite(green[x], a), OverWhite(blue[x], a));
    }
}

}  // namespace quorvel::picture_detail
