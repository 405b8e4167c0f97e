// A PCX decoder as plain as can be, to check ours against: the whole file in
// memory, the pixel data expanded at once, every pixel found by its own bit
// arithmetic. It shares only the header parser and the choice of layouts with
// the real decoder.
#pragma once

#include <QByteArrayView>

#include <vector>

namespace quorvel::testing {

struct OraclePicture {
    bool accepted = false;
    int width = 0;
    int height = 0;
    std::vector<quint32> pixels;  // 0xffRRGGBB, line after line
    qsizetype dataEnd = 0;        // where the pixel data (and a palette after it) ends in the file
};

OraclePicture OraclePcxPixels(QByteArrayView file);

}  // namespace quorvel::testing
