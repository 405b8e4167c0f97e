// The fixed 128-byte header of a ZSoft PCX file: the picture's size, how its
// pixels are laid out and the 16 colours of its own palette. Read before
// anything of the picture's size is allocated, so that a huge declared size is
// refused first.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>

namespace quorvel::picture_detail {

inline constexpr qsizetype kPcxHeaderSize = 128;

// A colour as QImage::Format_RGB32 keeps it in memory: 0xffRRGGBB. (Qt Gui's
// QRgb is the same word; the decoder's core does without Qt Gui.)
using PcxColour = quint32;
inline constexpr PcxColour PcxRgb(int red, int green, int blue) {
    return 0xff000000u | (PcxColour(red) << 16) | (PcxColour(green) << 8) | PcxColour(blue);
}

struct PcxHeader {
    int version = 0;
    int encoding = 0;      // 1: run-length encoded; 0: stored as is
    int bitsPerPixel = 0;  // per plane: 1, 2, 4 or 8
    int planes = 0;
    int bytesPerLine = 0;  // per plane
    qint64 width = 0;
    qint64 height = 0;
    std::array<PcxColour, 16> palette{};  // the header's own, for pictures of up to 16 colours
};

struct PcxHeaderResult {
    PcxHeader header;
    QString problem;  // empty when the header is usable
};

// True when the bytes begin like a PCX file: the ZSoft signature 0x0A followed by
// a known version, encoding and pixel depth.
bool HasPcxSignature(QByteArrayView head);

// Reads the header at the start of `bytes`. A header is refused when it is
// incomplete, its encoding is unknown, its picture window is empty, or its
// lines are too short for its width; the size limit is checked by the caller.
PcxHeaderResult ParsePcxHeader(QByteArrayView bytes);

}  // namespace quorvel::picture_detail
