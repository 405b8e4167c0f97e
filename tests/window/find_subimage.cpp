// Tells whether a picture appears, pixel for pixel, inside a screenshot, and
// where: prints "X Y" of its top-left corner and exits 0, or exits 1.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// Does no bounds checks: the caller must keep the whole of part, placed at x0, y0, inside shot.
bool MatchesAt(const QImage& shot, const QImage& part, int x0, int y0) {
    for (int y = 0; y < part.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(shot.constScanLine(y0 + y)) + x0;
        const auto* p = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        // The mask drops the top byte, so only red, green and blue decide a match.
        for (int x = 0; x < part.width(); ++x)
            if ((s[x] & 0xFFFFFF) != (p[x] & 0xFFFFFF)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: find_subimage SCREENSHOT PICTURE\n");
        return 2;
    }
    // MatchesAt reads pixels as QRgb, so both pictures need this 32-bit format; a failed load
    // stays null through the conversion.
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage part = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || part.isNull()) {
        std::fprintf(stderr, "find_subimage: cannot read %s\n", shot.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    // Offsets are inclusive: heights 100 and 20 try y from 0 to 80. A larger picture skips the
    // loops and exits 1.
    for (int y = 0; y + part.height() <= shot.height(); ++y)
        for (int x = 0; x + part.width() <= shot.width(); ++x)
            if (MatchesAt(shot, part, x, y)) {
                std::printf("%d %d\n", x, y);
                return 0;
            }
    return 1;
}
