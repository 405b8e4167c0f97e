// The picture the editor's benchmarks work on: smooth gradients with a fine
// texture, as in a photograph or a scanned map, so that neither a decoder nor
// a raster operation finds shortcuts in it.
#pragma once

#include <QImage>

namespace quorvel::bench {

inline QImage PatternPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int texture = ((x * 7 + y * 13) % 23) * 2;
            line[x] = qRgb((x * 255 / width + texture) % 256, (y * 255 / height + texture) % 256,
                           ((x + y) * 255 / (width + height)) % 256);
        }
    }
    return image;
}

}  // namespace quorvel::bench
