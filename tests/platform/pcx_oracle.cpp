/*
 * Turns the bytes of a PCX file into opaque 32-bit pixels. OraclePcxPixels has the header parsed
 * and the layout chosen, expands the pixel data in one go and only then reads the palette, whose
 * place can depend on where that data ended. Bits picks each index or channel value out of the
 * expanded bytes, and the palette or Rgb makes a colour of it. A refusal at any step gives a
 * picture whose `accepted` is false.
 */
#include "platform/pcx_oracle.h"

#include "platform/pcx_header.h"
#include "platform/pcx_layout.h"

#include <optional>

namespace quorvel::testing {

namespace {

using namespace quorvel::picture_detail;

// Without the cast, a signed char would turn 0xC0 into -64, and Expand would take a run's count
// for a plain byte.
int At(QByteArrayView bytes, qsizetype i) { return quint8(bytes[i]); }

// The decoded bytes of the whole picture, and where its data ended.
struct Expanded {
    std::vector<int> bytes;
    qsizetype end = 0;
};

std::optional<Expanded> Expand(QByteArrayView file, const PcxHeader& header) {
    // Counts the padding at the end of lines too; Bits steps over it because it finds each line by
    // `bytesPerLine`.
    const qsizetype total = qsizetype(header.height) * header.planes * header.bytesPerLine;
    Expanded out;
    qsizetype i = kPcxHeaderSize;
    while (qsizetype(out.bytes.size()) < total) {
        if (i >= file.size()) return std::nullopt;
        const int byte = At(file, i++);
        // Stored data takes every byte as it is, even from 0xC0 up. In encoded data such a byte
        // holds a count in its low six bits: 0xC5 0x20 gives five bytes of 0x20.
        if (header.encoding == 0 || byte < 0xC0) {
            out.bytes.push_back(byte);
            continue;
        }
        if (i >= file.size()) return std::nullopt;
        const int value = At(file, i++);
        // A count of zero adds nothing, and a run reaching past the picture's end is cut there, so
        // the result never exceeds `total`.
        for (int n = 0; n < (byte & 0x3F) && qsizetype(out.bytes.size()) < total; ++n) out.bytes.push_back(value);
    }
    out.end = i;
    return out;
}

// `count` bits of one plane of line y, starting `offset` bits in, the first the highest.
int Bits(const Expanded& data, const PcxHeader& header, int y, int plane, int offset, int count) {
    const qsizetype lineStart = (qsizetype(y) * header.planes + plane) * header.bytesPerLine;
    int value = 0;
    for (int k = offset; k < offset + count; ++k) {
        const int byte = data.bytes[size_t(lineStart + k / 8)];
        // Offset 10 with count 2 takes bits 5 and 4 of the line's second byte.
        value = (value << 1) | ((byte >> (7 - k % 8)) & 1);
    }
    return value;
}

quint32 Rgb(int r, int g, int b) { return 0xff000000u | quint32(r) << 16 | quint32(g) << 8 | quint32(b); }

// Qt's painter, which lays transparent pictures over white for the picture
// layer, divides by 255 with its own rounding: 24 of the 65,536 products
// value * alpha come out one below exact rounding.
int TimesAlphaAsQtRounds(int value, int alpha) {
    const int product = value * alpha;
    // For example, 152 * 229 = 34808 gives (34808 + 135 + 128) / 256 = 136, where exact rounding
    // gives 137.
    return (product + product / 256 + 128) / 256;
}

// The product is at most `alpha`, so the sum stays within 0 to 255, as Rgb needs: it masks
// nothing. Alpha 0 gives white, alpha 255 the value itself.
int OverWhite(int value, int alpha) { return TimesAlphaAsQtRounds(value, alpha) + 255 - alpha; }

// The colours the indexes name; `end` moves past a palette after the pixels.
std::optional<std::vector<quint32>> PaletteOf(QByteArrayView file, PcxPaletteSource source, qsizetype& end) {
    std::vector<quint32> palette;
    switch (source) {
        case PcxPaletteSource::None: break;
        case PcxPaletteSource::Monochrome: palette = {Rgb(0, 0, 0), Rgb(255, 255, 255)}; break;
        case PcxPaletteSource::Header:
            for (int i = 0; i < 16; ++i) palette.push_back(Rgb(At(file, 16 + 3 * i), At(file, 17 + 3 * i), At(file, 18 + 3 * i)));
            break;
        case PcxPaletteSource::GrayRamp:
            for (int i = 0; i < 256; ++i) palette.push_back(Rgb(i, i, i));
            break;
        case PcxPaletteSource::AfterPixels:
            // The marker and 768 colour bytes must follow the pixel data directly; whatever comes
            // after them does not matter.
            if (end + 769 > file.size() || At(file, end) != 0x0C) return std::nullopt;
            for (int i = 0; i < 256; ++i) {
                const qsizetype at = end + 1 + 3 * i;
                palette.push_back(Rgb(At(file, at), At(file, at + 1), At(file, at + 2)));
            }
            end += 769;
            break;
    }
    return palette;
}

}  // namespace

OraclePicture OraclePcxPixels(QByteArrayView file) {
    OraclePicture picture;
    const PcxHeaderResult parsed = ParsePcxHeader(file);
    if (!parsed.problem.isEmpty()) return picture;
    const PcxHeader& header = parsed.header;
    const PcxLayoutResult layout = PcxLayoutOf(header);
    if (!layout.problem.isEmpty()) return picture;
    const std::optional<Expanded> data = Expand(file, header);
    if (!data) return picture;
    qsizetype end = data->end;
    const std::optional<std::vector<quint32>> palette = PaletteOf(file, layout.layout.palette, end);
    if (!palette) return picture;

    const int width = int(header.width), height = int(header.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int index = 0;
            switch (layout.layout.format) {
                case PcxPixelFormat::PackedIndexes:
                    index = Bits(*data, header, y, 0, x * header.bitsPerPixel, header.bitsPerPixel);
                    break;
                case PcxPixelFormat::PlanarIndexes:
                    // Plane p supplies bit p of the index: a pixel set in planes 0 and 2 alone has
                    // index 5.
                    for (int p = 0; p < header.planes; ++p) index |= Bits(*data, header, y, p, x, 1) << p;
                    break;
                case PcxPixelFormat::TrueColour:
                    picture.pixels.push_back(Rgb(Bits(*data, header, y, 0, 8 * x, 8), Bits(*data, header, y, 1, 8 * x, 8),
                                                 Bits(*data, header, y, 2, 8 * x, 8)));
                    // Moves on to the next x, past the palette lookup below, which is for indexes
                    // only.
                    continue;
                case PcxPixelFormat::TrueColourAndAlpha: {
                    const int alpha = Bits(*data, header, y, 3, 8 * x, 8);
                    picture.pixels.push_back(Rgb(OverWhite(Bits(*data, header, y, 0, 8 * x, 8), alpha),
                                                 OverWhite(Bits(*data, header, y, 1, 8 * x, 8), alpha),
                                                 OverWhite(Bits(*data, header, y, 2, 8 * x, 8), alpha)));
                    continue;
                }
            }
            // Returns a fresh picture, so that the pixels gathered so far are dropped with the
            // refusal.
            if (index >= int(palette->size())) return OraclePicture{};
            picture.pixels.push_back((*palette)[size_t(index)]);
        }
    }
    picture.accepted = true;
    picture.width = width;
    picture.height = height;
    picture.dataEnd = end;
    return picture;
}

}  // namespace quorvel::testing
