// Which of the PCX pixel layouts a header declares, and where its colours come
// from. The rules follow what GraphicsMagick, the decoder PCX files were read
// with before, makes of each layout, so that a picture looks the same as it
// did; layouts it turns into meaningless pixels are refused instead.
#pragma once

#include "platform/pcx_header.h"

#include <QString>

namespace quorvel::picture_detail {

enum class PcxPixelFormat {
    PackedIndexes,      // one plane of 1, 2, 4 or 8 bits a pixel, from the top bit down
    PlanarIndexes,      // 1 bit a pixel in each of 2 to 4 planes; plane p gives bit p
    TrueColour,         // 8 bits in 3 planes: red, green, blue
    TrueColourAndAlpha  // 8 bits in 4 planes: red, green, blue, alpha (255 opaque)
};

enum class PcxPaletteSource {
    None,        // true colour
    Monochrome,  // 1 bit in 1 plane: a set bit is white, whatever the header says
    Header,      // the header's 16 colours
    GrayRamp,    // 8 bits in a version 3 file ("no palette"): index i is gray i
    AfterPixels  // 8 bits in a version 5 file: 0x0C and 256 colours follow the pixel data
};

struct PcxLayout {
    PcxPixelFormat format = PcxPixelFormat::PackedIndexes;
    PcxPaletteSource palette = PcxPaletteSource::None;
};

struct PcxLayoutResult {
    PcxLayout layout;
    QString problem;  // empty when the layout is one we decode
};

// The layout of the header's bits per pixel and planes, or why it is refused.
PcxLayoutResult PcxLayoutOf(const PcxHeader& header);

}  // namespace quorvel::picture_detail
