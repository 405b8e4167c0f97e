/*
 * Builds picture files in memory and the images they should decode to. PatternIndex is the one
 * rule behind the synthetic pictures: PatternOf and BlockPatternOf paint it into a QImage, while
 * EncodePcx packs the same indexes into bit planes, so a decoded file can be compared with
 * PatternOf at the same size and palette. The functions ending in Declaring lay out headers by
 * hand, in the byte order each format asks for, and add only a token amount of data. No state is
 * kept between calls.
 */
#include "platform/picture_fixtures.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

namespace quorvel::testing {

QList<QRgb> SixColours() {
    return {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 160, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(250, 200, 40)};
}

QList<QRgb> BlackAndWhite() { return {qRgb(0, 0, 0), qRgb(255, 255, 255)}; }

// The index bits read as blue 1, green 2, red 4 and bright 8, except that index 6 is brown, (170,
// 85, 0), not dark yellow.
QList<QRgb> EgaColours() {
    return {qRgb(0, 0, 0),      qRgb(0, 0, 170),    qRgb(0, 170, 0),    qRgb(0, 170, 170),
            qRgb(170, 0, 0),    qRgb(170, 0, 170),  qRgb(170, 85, 0),   qRgb(170, 170, 170),
            qRgb(85, 85, 85),   qRgb(85, 85, 255),  qRgb(85, 255, 85),  qRgb(85, 255, 255),
            qRgb(255, 85, 85),  qRgb(255, 85, 255), qRgb(255, 255, 85), qRgb(255, 255, 255)};
}

// With six colours (2, 1) gives 9 % 6 = 3 but (1, 2) gives 11 % 6 = 5, so swapped axes show.
// Coordinates must not be negative and colourCount must be above zero.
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
    // The arguments reach gm as a list, without a shell, so "#ff0000" or a path with spaces needs
    // no quoting.
    gm.start(QStringLiteral("gm"), QStringList{QStringLiteral("convert")} + arguments);
    // False both when gm cannot be started and when it still runs after 60 seconds; the QProcess
    // destructor then kills it.
    if (!gm.waitForFinished(60000)) return QStringLiteral("gm did not run: ") + gm.errorString();
    if (gm.exitStatus() != QProcess::NormalExit || gm.exitCode() != 0) {
        return QStringLiteral("gm convert %1 failed: %2")
            .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(gm.readAllStandardError()));
    }
    return {};
}

namespace {

// Keeps the low 16 bits: 65535 fits, 65536 would be written as 0.
void PutWord(QByteArray& bytes, int offset, int value) { qToLittleEndian<quint16>(quint16(value), bytes.data() + offset); }

// ZSoft run-length encoding of one plane's line: runs of up to 63 equal bytes
// as a count byte 0xC0 | n and the value; a single byte as itself unless its
// two top bits are set.
QByteArray RunLengthEncoded(const QByteArray& line) {
    QByteArray out;
    for (qsizetype i = 0; i < line.size();) {
        // The count byte has six bits for the length, hence 63: 70 zero bytes go out as FF 00 C7
        // 00.
        qsizetype run = 1;
        while (i + run < line.size() && line[i + run] == line[i] && run < 63) ++run;
        // A lone 0xC5 becomes C1 C5, because a bare C5 would read as a run of five.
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
    // Bytes 4 to 7 stay zero, which puts the first corner at (0, 0); these two fields hold the
    // last column and row, hence the less one.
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
        // With 1 bit per plane, index 6 (binary 110) gives 0 in plane 0 and 1 in planes 1 and 2.
        const int value = (PatternIndex(x, y, colourCount) >> (plane * bitsPerPixel)) & mask;
        const int bit = x * bitsPerPixel;
        // At 4 bits, pixel 0 shifts by 4 into the high half and pixel 1 by 0 into the low half;
        // the OR keeps what is already there. bitsPerPixel must divide 8, or the shift could go
        // negative.
        line[bit / 8] = char(quint8(line[bit / 8]) | (value << (8 - bitsPerPixel - bit % 8)));
    }
    return line;
}

}  // namespace

QByteArray EncodePcx(int width, int height, const QList<QRgb>& palette, int bitsPerPixel, int planes) {
    // 23 pixels of 1 bit give (23 + 15) / 16 = 2 words, so 4 bytes, the last one padding.
    const int bytesPerLine = ((width * bitsPerPixel + 15) / 16) * 2;  // lines are padded to even bytes
    QByteArray file = PcxHeader(width, height, bitsPerPixel, planes, bytesPerLine);
    for (int i = 0; i < palette.size() && i < 16; ++i) {
        file[16 + 3 * i] = char(qRed(palette[i]));
        file[17 + 3 * i] = char(qGreen(palette[i]));
        file[18 + 3 * i] = char(qBlue(palette[i]));
    }
    // Each plane's line is encoded on its own, so no run crosses into the next plane or line.
    for (int y = 0; y < height; ++y)
        for (int plane = 0; plane < planes; ++plane)
            file += RunLengthEncoded(PlaneLine(y, width, int(palette.size()), bitsPerPixel, plane, bytesPerLine));
    return file;
}

QByteArray PcxDeclaring(int width, int height) {
    // An odd width such as 15625 gets 15626 bytes per line. The largest usable width is 65534:
    // 65535 would round up to 65536 and wrap to 0.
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

QByteArray BmpDeclaring(int width, int height, BmpHeader kind) {
    QByteArray file("BM");
    QByteArray rest(12, '\0');  // file size, reserved, offset of the pixels
    const int infoSize = kind == BmpHeader::Core ? 12 : 40;
    // The pixels start right after both headers, at byte 26 for Core and 54 otherwise. This field
    // is at file offset 10, but `rest` begins after "BM", hence 8.
    qToLittleEndian<quint32>(quint32(14 + infoSize), rest.data() + 8);
    file += rest;
    QByteArray info(infoSize, '\0');
    qToLittleEndian<quint32>(quint32(infoSize), info.data());
    if (kind == BmpHeader::Core) {
        PutWord(info, 4, width);
        PutWord(info, 6, height);
        PutWord(info, 8, 1);    // planes
        PutWord(info, 10, 24);  // bits a pixel
    } else {
        qToLittleEndian<qint32>(width, info.data() + 4);
        qToLittleEndian<qint32>(kind == BmpHeader::TopDown ? -height : height, info.data() + 8);
        PutWord(info, 12, 1);
        PutWord(info, 14, 24);
    }
    file += info;
    file += QByteArray(16, '\x7f');
    return file;
}

QByteArray GrayJpegDeclaring(int width, int height) {
    QByteArray file = QByteArray::fromHex("ffd8");
    // The segment length 0x43 is 67: two bytes for itself, one for the table's number and 64
    // entries.
    QByteArray quantisation = QByteArray::fromHex("ffdb004300");
    quantisation += QByteArray(64, '\x01');
    file += quantisation;
    QByteArray frame = QByteArray::fromHex("ffc0000b08");  // baseline, 8 bits, then the size
    QByteArray size(4, '\0');
    qToBigEndian<quint16>(quint16(height), size.data());
    qToBigEndian<quint16>(quint16(width), size.data() + 2);
    frame += size + QByteArray::fromHex("01011100");  // one component, the gray one
    file += frame;
    // One Huffman code each for DC and AC, a scan of a few bytes, the end.
    file += QByteArray::fromHex("ffc4001400") + QByteArray::fromHex("01") + QByteArray(15, '\0') + QByteArray(1, '\0');
    // The 0x10 marks an AC table; its only code is one bit long and stands for 0, the end of a
    // block.
    file += QByteArray::fromHex("ffc4001410") + QByteArray::fromHex("01") + QByteArray(15, '\0') + QByteArray(1, '\0');
    file += QByteArray::fromHex("ffda000801010000003f00") + QByteArray(16, '\0') + QByteArray::fromHex("ffd9");
    return file;
}

QByteArray WebpDeclaring(int width, int height) {
    QByteArray extended("VP8X");
    QByteArray body(14, '\0');  // chunk size, flags, then the canvas size less one, 24 bits each
    qToLittleEndian<quint32>(10, body.data());
    // Both sizes must be 1 to 16384: the lossless header packs them, less one, into 14 bits each,
    // and a larger width would spill into the height's bits.
    const quint32 w = quint32(width - 1), h = quint32(height - 1);
    for (int i = 0; i < 3; ++i) {
        body[8 + i] = char((w >> (8 * i)) & 0xff);
        body[11 + i] = char((h >> (8 * i)) & 0xff);
    }
    extended += body;
    QByteArray lossless("VP8L");
    QByteArray bits(11, '\0');
    qToLittleEndian<quint32>(5, bits.data());
    bits[4] = '\x2f';
    qToLittleEndian<quint32>(w | (h << 14), bits.data() + 5);
    // RIFF pads odd chunks to an even length, so the ten bytes are the size field, the 5 bytes it
    // counts and one zero.
    lossless += bits.left(10);
    const QByteArray chunks = "WEBP" + extended + lossless;
    QByteArray file("RIFF");
    QByteArray riffSize(4, '\0');
    // Counts what follows this field: 4 + 18 + 14 = 36 bytes.
    qToLittleEndian<quint32>(quint32(chunks.size()), riffSize.data());
    return file + riffSize + chunks;
}

namespace {

// The CRC-32 of PNG chunks (the polynomial of ISO 3309), bit by bit.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    // The checksum covers the type and the data but not the length, so these two are joined first.
    const QByteArray typed = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc32(typed), crc.data());
    return chunk + typed + crc;
}

}  // namespace

QByteArray PngDeclaring(int width, int height, int bitDepth) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = 6;  // red, green, blue and alpha
    // qCompress puts a 4-byte length before the zlib stream, which PNG does not want, hence
    // mid(4).
    return QByteArray::fromHex("89504e470d0a1a0a") + PngChunk("IHDR", header) +
           PngChunk("IDAT", qCompress(QByteArray(100, '\0')).mid(4)) + PngChunk("IEND", {});
}

QByteArray SunRasterDeclaring(int width, int height) {
    QByteArray file(32, '\0');
    qToBigEndian<quint32>(0x59a66a95, file.data());
    qToBigEndian<quint32>(quint32(width), file.data() + 4);
    qToBigEndian<quint32>(quint32(height), file.data() + 8);
    qToBigEndian<quint32>(24, file.data() + 12);
    // The casts come before the product: 30000 x 30000 x 3 is 2,700,000,000, too much for an int
    // but not for quint32.
    qToBigEndian<quint32>(quint32(width) * quint32(height) * 3, file.data() + 16);
    qToBigEndian<quint32>(1, file.data() + 20);  // standard layout, no colour map
    file += QByteArray(16, '\x7f');
    return file;
}

QByteArray XwdDeclaring(int width, int height) {
    // The first header word counts the name too, 100 + 4 = 104, and with no colour entries the
    // pixel data follows it directly.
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
    // An existing file is emptied on opening, and a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quorvel::testing
