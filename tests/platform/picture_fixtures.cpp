#include "platform/picture_fixtures.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

namespace quorvel::testing {

QList<QRgb> SixColours() {
    return {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 160, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(250, 200, 40)};
}

QList<QRgb> BlackAndWhite() { return {qRgb(0, 0, 0), qRgb(255, 255, 255)}; }

QList<QRgb> EgaColours() {
    return {qRgb(0, 0, 0),      qRgb(0, 0, 170),    qRgb(0, 170, 0),    qRgb(0, 170, 170),
            qRgb(170, 0, 0),    qRgb(170, 0, 170),  qRgb(170, 85, 0),   qRgb(170, 170, 170),
            qRgb(85, 85, 85),   qRgb(85, 85, 255),  qRgb(85, 255, 85),  qRgb(85, 255, 255),
            qRgb(255, 85, 85),  qRgb(255, 85, 255), qRgb(255, 255, 85), qRgb(255, 255, 255)};
}

int PatternIndex(int x, int y, int colourCount) { return (x * x + 3 * y + x * y + (y * y) / 2) % colourCount; }

QImage PatternOf(int width, int height, const QList<QRgb>& colours) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, colours[PatternIndex(x, y, int(colours.size()))]);
    return image;
}

QImage BlockPatternOf(int width, int height, const QList<QRgb>& colours) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, colours[PatternIndex(x / 16, y / 16, int(colours.size()))]);
    return image;
}

QString GmConvert(const QStringList& arguments) {
    QProcess gm;
    gm.start(QStringLiteral("gm"), QStringList{QStringLiteral("convert")} + arguments);
    if (!gm.waitForFinished(60000)) return QStringLiteral("gm did not run: ") + gm.errorString();
    if (gm.exitStatus() != QProcess::NormalExit || gm.exitCode() != 0) {
        return QStringLiteral("gm convert %1 failed: %2")
            .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(gm.readAllStandardError()));
    }
    return {};
}

namespace {

void PutWord(QByteArray& bytes, int offset, int value) { qToLittleEndian<quint16>(quint16(value), bytes.data() + offset); }

// ZSoft run-length encoding of one plane's line: runs of up to 63 equal bytes
// as a count byte 0xC0 | n and the value; a single byte as itself unless its
// two top bits are set.
QByteArray RunLengthEncoded(const QByteArray& line) {
    QByteArray out;
    for (qsizetype i = 0; i < line.size();) {
        qsizetype run = 1;
        while (i + run < line.size() && line[i + run] == line[i] && run < 63) ++run;
        if (run > 1 || (quint8(line[i]) & 0xC0) == 0xC0) out.append(char(0xC0 | run));
        out.append(line[i]);
        i += run;
    }
    return out;
}

QByteArray PcxHeader(int width, int height, int bitsPerPixel, int planes, int bytesPerLine) {
    QByteArray header(128, '\0');
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = 1;
    header[3] = char(bitsPerPixel);
    PutWord(header, 8, width - 1);
    PutWord(header, 10, height - 1);
    PutWord(header, 12, 72);
    PutWord(header, 14, 72);
    header[65] = char(planes);
    PutWord(header, 66, bytesPerLine);
    PutWord(header, 68, 1);
    return header;
}

// One plane of one line: the pixels' bits that belong to `plane`, packed from
// the top bit down.
QByteArray PlaneLine(int y, int width, int colourCount, int bitsPerPixel, int plane, int bytesPerLine) {
    QByteArray line(bytesPerLine, '\0');
    const int mask = (1 << bitsPerPixel) - 1;
    for (int x = 0; x < width; ++x) {
        const int value = (PatternIndex(x, y, colourCount) >> (plane * bitsPerPixel)) & mask;
        const int bit = x * bitsPerPixel;
        line[bit / 8] = char(quint8(line[bit / 8]) | (value << (8 - bitsPerPixel - bit % 8)));
    }
    return line;
}

}  // namespace

QByteArray EncodePcx(int width, int height, const QList<QRgb>& palette, int bitsPerPixel, int planes) {
    const int bytesPerLine = ((width * bitsPerPixel + 15) / 16) * 2;  // lines are padded to even bytes
    QByteArray file = PcxHeader(width, height, bitsPerPixel, planes, bytesPerLine);
    for (int i = 0; i < palette.size() && i < 16; ++i) {
        file[16 + 3 * i] = char(qRed(palette[i]));
        file[17 + 3 * i] = char(qGreen(palette[i]));
        file[18 + 3 * i] = char(qBlue(palette[i]));
    }
    for (int y = 0; y < height; ++y)
        for (int plane = 0; plane < planes; ++plane)
            file += RunLengthEncoded(PlaneLine(y, width, int(palette.size()), bitsPerPixel, plane, bytesPerLine));
    return file;
}

QByteArray PcxDeclaring(int width, int height) {
    QByteArray file = PcxHeader(width, height, 8, 3, width + (width & 1));
    file += QByteArray(64, char(0xC1));  // runs of one: far too little data
    return file;
}

QByteArray GifDeclaring(int width, int height) {
    QByteArray file("GIF89a");
    QByteArray screen(7, '\0');  // size, no colour table, background, aspect
    PutWord(screen, 0, width);
    PutWord(screen, 2, height);
    file += screen;
    QByteArray image(10, '\0');
    image[0] = ',';
    PutWord(image, 5, width);
    PutWord(image, 7, height);
    file += image;
    file += QByteArray::fromHex("08024c01003b");  // a tiny LZW block, then the trailer
    return file;
}

QByteArray SunRasterDeclaring(int width, int height) {
    QByteArray file(32, '\0');
    qToBigEndian<quint32>(0x59a66a95, file.data());
    qToBigEndian<quint32>(quint32(width), file.data() + 4);
    qToBigEndian<quint32>(quint32(height), file.data() + 8);
    qToBigEndian<quint32>(24, file.data() + 12);
    qToBigEndian<quint32>(quint32(width) * quint32(height) * 3, file.data() + 16);
    qToBigEndian<quint32>(1, file.data() + 20);  // standard layout, no colour map
    file += QByteArray(16, '\x7f');
    return file;
}

QByteArray XwdDeclaring(int width, int height) {
    const QByteArray windowName("big", 4);  // with its terminating zero
    const quint32 w = quint32(width), h = quint32(height);
    // The 25 header words: size, version 7, ZPixmap, depth, size, offset,
    // byte and bit order, units and pads, bits per pixel, line length,
    // TrueColor and its masks, colour counts, and the window's geometry.
    const quint32 words[25] = {100 + quint32(windowName.size()), 7, 2, 24, w, h, 0, 1, 32, 1, 32, 24, w * 4,
                               4, 0xff0000, 0xff00, 0xff, 8, 256, 0, w, h, 0, 0, 0};
    QByteArray file(sizeof words, '\0');
    for (int i = 0; i < 25; ++i) qToBigEndian<quint32>(words[i], file.data() + 4 * i);
    file += windowName;
    file += QByteArray(16, '\x7f');
    return file;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quorvel::testing
