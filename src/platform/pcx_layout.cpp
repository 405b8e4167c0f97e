#include "platform/pcx_layout.h"

namespace quorvel::picture_detail {

namespace {

// 256-colour pictures came with PC Paintbrush's version 5; an older version
// with 8 bits has no palette after its pixels. Version 3 says it has no
// palette at all, and reads as gray levels; the others keep to the header's 16
// colours (an index beyond them is refused while decoding).
PcxPaletteSource EightBitPalette(int version) {
    if (version == 5) return PcxPaletteSource::AfterPixels;
    if (version == 3) return PcxPaletteSource::GrayRamp;
    return PcxPaletteSource::Header;
}

QString UnsupportedLayout(const PcxHeader& header) {
    const QString bits = header.bitsPerPixel == 1 ? QStringLiteral("1 bit") : QStringLiteral("%1 bits").arg(header.bitsPerPixel);
    const QString planes = header.planes == 1 ? QStringLiteral("1 plane") : QStringLiteral("%1 planes").arg(header.planes);
    return QStringLiteral("PCX pictures of %1 a pixel in %2 are not read by this editor (it reads 1 bit in 1 to 4 "
                          "planes, 2, 4 or 8 bits in 1 plane, and 8 bits in 3 or 4 planes)")
        .arg(bits, planes);
}

}  // namespace

PcxLayoutResult PcxLayoutOf(const PcxHeader& header) {
    const int bits = header.bitsPerPixel, planes = header.planes;
    if (planes == 1) {
        if (bits == 1) return {{PcxPixelFormat::PackedIndexes, PcxPaletteSource::Monochrome}, {}};
        if (bits == 8) return {{PcxPixelFormat::PackedIndexes, EightBitPalette(header.version)}, {}};
        if (bits == 2 || bits == 4) return {{PcxPixelFormat::PackedIndexes, PcxPaletteSource::Header}, {}};
    }
    // Up to 16 colours in bit planes, as EGA and VGA displays held them.
    if (bits == 1 && planes >= 2 && planes <= 4) return {{PcxPixelFormat::PlanarIndexes, PcxPaletteSource::Header}, {}};
    if (bits == 8 && planes == 3) return {{PcxPixelFormat::TrueColour, PcxPaletteSource::None}, {}};
    if (bits == 8 && planes == 4) return {{PcxPixelFormat::TrueColourAndAlpha, PcxPaletteSource::None}, {}};
    return {{}, UnsupportedLayout(header)};
}

}  // namespace quorvel::picture_detail
