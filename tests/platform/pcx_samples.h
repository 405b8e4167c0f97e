// PCX files of every layout for the PCX decoder's tests, built from their raw
// decoded bytes: random pictures with random palettes and padding, written
// with the run-length encoding's corner cases (runs going on past line ends,
// runs of 63, single bytes of 0xC0 and above written as runs, runs of nothing,
// a last run longer than the picture).
#pragma once

#include <QByteArray>

#include <random>

namespace quorvel::testing {

struct PcxSample {
    int width = 1;
    int height = 1;
    int bitsPerPixel = 8;
    int planes = 1;
    int bytesPerLine = 1;  // per plane; more than the width needs leaves padding
    int version = 5;
    bool runLengthEncoded = true;
    QByteArray headerPalette = QByteArray(48, '\0');  // 16 colours, red, green, blue
    QByteArray lines;    // the decoded data: each line's planes, bytesPerLine bytes each
    QByteArray trailer;  // what follows the pixel data (0x0C and 256 colours for 8 bits)
};

// The 128-byte header of the sample.
QByteArray PcxHeaderOf(const PcxSample& sample);

// Run-length encoding of `data` as one stream, so that runs go on past line
// and plane ends: runs of up to 63, a byte of 0xC0 or above always as a run.
// With `random`, some short runs are written byte by byte, runs of nothing
// are put in, and a run ending the data may count further than it goes.
QByteArray RunLengthEncoded(const QByteArray& data, std::mt19937* random = nullptr);

// The whole file: header, pixel data (stored, or encoded line by line or as
// one stream, as `random` picks) and trailer.
QByteArray PcxFileOf(const PcxSample& sample, std::mt19937& random);

// The pixel data alone, as PcxFileOf writes it.
QByteArray PcxPixelDataOf(const PcxSample& sample, std::mt19937& random);

// A random picture of the layout: 1 to 40 pixels wide (odd widths included),
// 1 to 12 lines, 0 to 3 bytes of padding, random header palette and, for 8
// bits in 1 plane, 256 random colours after the pixels. `indexLimit` caps the
// 8-bit indexes (for versions whose palette has only 16 colours).
PcxSample RandomPcxSample(std::mt19937& random, int bitsPerPixel, int planes, int version, bool runLengthEncoded,
                          int indexLimit = 256);

}  // namespace quorvel::testing
