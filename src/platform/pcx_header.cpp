/*
 * Reads the fixed header into numbers and refuses one that cannot describe a picture.
 * HasPcxSignature looks at four bytes only, to recognise the format; ParsePcxHeader takes version
 * and pixel depth as they stand and checks the encoding, the window, the planes and the line
 * length.
 */
#include "platform/pcx_header.h"

namespace quorvel::picture_detail {

namespace {

constexpr unsigned char kPcxSignature = 0x0A;
constexpr qsizetype kPaletteOffset = 16;

// The cast keeps bytes from 0x80 up positive where char is signed; otherwise they would spoil the
// words put together from them. Callers check the size first.
int ByteAt(QByteArrayView bytes, qsizetype offset) { return static_cast<unsigned char>(bytes[offset]); }

// Header words are little-endian 16-bit values.
int WordAt(QByteArrayView bytes, qsizetype offset) { return ByteAt(bytes, offset) | (ByteAt(bytes, offset + 1) << 8); }

bool KnownVersion(int version) {
    return version == 0 || version == 2 || version == 3 || version == 4 || version == 5;
}

bool KnownDepth(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4 || bitsPerPixel == 8;
}

}  // namespace

bool HasPcxSignature(QByteArrayView head) {
    // The size test comes first because it guards the four reads after it.
    return head.size() >= 4 && ByteAt(head, 0) == kPcxSignature && KnownVersion(ByteAt(head, 1)) &&
           ByteAt(head, 2) <= 1 && KnownDepth(ByteAt(head, 3));
}

PcxHeaderResult ParsePcxHeader(QByteArrayView bytes) {
    if (bytes.size() < kPcxHeaderSize) {
        return {{}, QStringLiteral("the PCX header is incomplete (%1 of %2 bytes)").arg(bytes.size()).arg(kPcxHeaderSize)};
    }
    PcxHeader header;
    header.version = ByteAt(bytes, 1);
    header.encoding = ByteAt(bytes, 2);
    header.bitsPerPixel = ByteAt(bytes, 3);
    const int xMin = WordAt(bytes, 4), yMin = WordAt(bytes, 6);
    const int xMax = WordAt(bytes, 8), yMax = WordAt(bytes, 10);
    for (int i = 0; i < int(header.palette.size()); ++i) {
        // Three bytes a colour: the last, number 15, starts at 16 + 45 = 61 and ends at byte 63.
        const qsizetype at = kPaletteOffset + 3 * i;
        header.palette[i] = PcxRgb(ByteAt(bytes, at), ByteAt(bytes, at + 1), ByteAt(bytes, at + 2));
    }
    header.planes = ByteAt(bytes, 65);
    header.bytesPerLine = WordAt(bytes, 66);

    if (header.encoding > 1) {
        return {header, QStringLiteral("the PCX header's encoding %1 is neither 0 (stored) nor 1 (run-length encoded)")
                            .arg(header.encoding)};
    }
    if (xMax < xMin || yMax < yMin) {
        return {header, QStringLiteral("the PCX header's picture window (%1,%2)-(%3,%4) is empty")
                            .arg(xMin).arg(yMin).arg(xMax).arg(yMax)};
    }
    // Both corners belong to the picture, so 0 to 639 is 640 pixels, and equal corners make one.
    header.width = qint64(xMax) - xMin + 1;
    header.height = qint64(yMax) - yMin + 1;
    if (header.planes == 0) return {header, QStringLiteral("the PCX header declares no colour planes")};
    // Lines may be longer than needed but not shorter: 641 pixels of 1 bit do not fit 80 bytes
    // (640 bits), but do fit 81.
    const qint64 bitsNeeded = header.width * header.bitsPerPixel;
    if (qint64(header.bytesPerLine) * 8 < bitsNeeded) {
        return {header, QStringLiteral("the PCX header's line length of %1 bytes is too short for %2 pixels")
                            .arg(header.bytesPerLine)
                            .arg(header.width)};
    }
    return {header, {}};
}

}  // namespace quorvel::picture_detail
