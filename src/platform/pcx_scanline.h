// One decoded line of a PCX picture (its planes one after the other, each
// `bytesPerLine` bytes with any padding at the end) turned into one row of
// 32-bit words: palette indexes for the indexed layouts, colours for the
// true-colour ones. Only the first `width` pixels are read; padding is ignored.
#pragma once

#include "platform/pcx_header.h"

namespace quorvel::picture_detail {

// One plane of 1, 2, 4 or 8 bits a pixel, the leftmost pixel in the top bits.
void UnpackIndexes(const unsigned char* plane, int width, int bitsPerPixel, PcxColour* out);

// `planes` planes of 1 bit a pixel; plane p gives bit p of the index.
void GatherPlaneBits(const unsigned char* line, int width, int planes, qsizetype bytesPerLine, PcxColour* out);

// Red, green and blue planes.
void InterleaveRgb(const unsigned char* line, int width, qsizetype bytesPerLine, PcxColour* out);

// Red, green, blue and alpha planes, laid over white with the rounding Qt's
// painter uses, as the picture layer shows every transparent picture.
void InterleaveRgbaOverWhite(const unsigned char* line, int width, qsizetype bytesPerLine, PcxColour* out);

}  // namespace quorvel::picture_detail
