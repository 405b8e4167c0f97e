/*
 * Makes PCX files for the decoders to read. RandomPcxSample draws a picture's size, bytes and
 * palettes, and PcxFileOf joins its header, its stored or encoded pixel data and its trailer.
 * Everything random comes from the caller's generator, so the order of the draws decides which
 * files a seed gives.
 */
#include "platform/pcx_samples.h"

#include <QtEndian>

#include <algorithm>

namespace quorvel::testing {

namespace {

constexpr int kLongestRun = 63;

void PutWord(QByteArray& bytes, int offset, int value) { qToLittleEndian<quint16>(quint16(value), bytes.data() + offset); }

int Between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

bool OneIn(std::mt19937& random, int n) { return Between(random, 1, n) == 1; }

// `count` must be 0 to 63; a larger one would spill into the two top bits that mark a run.
void AppendRun(QByteArray& out, int count, char value) {
    out.append(char(0xC0 | count));
    out.append(value);
}

// Bytes of the kinds that matter to the encoding: long runs (past 63), short
// ones, values with both top bits set and plain ones.
QByteArray RandomBytes(std::mt19937& random, qsizetype count, int limit) {
    QByteArray bytes;
    while (bytes.size() < count) {
        // The remainder keeps indexes below the limit: with 16, 0xC5 becomes 5. With 256 the top
        // bits survive.
        const char value = char(OneIn(random, 3) ? Between(random, 0xC0, 0xFF) % limit : Between(random, 0, limit - 1));
        const int repeat = OneIn(random, 8) ? Between(random, 60, 140) : Between(random, 1, 4);
        bytes.append(QByteArray(std::min<qsizetype>(repeat, count - bytes.size()), value));
    }
    return bytes;
}

}  // namespace

QByteArray PcxHeaderOf(const PcxSample& sample) {
    QByteArray header(128, '\0');
    header[0] = 0x0A;
    header[1] = char(sample.version);
    header[2] = sample.runLengthEncoded ? 1 : 0;
    header[3] = char(sample.bitsPerPixel);
    // The header holds the last column and row, counted from the zeros left at offsets 4 and 6: a
    // width of 40 is written as 39.
    PutWord(header, 8, sample.width - 1);
    PutWord(header, 10, sample.height - 1);
    PutWord(header, 12, 72);
    PutWord(header, 14, 72);
    // Needs a palette of at least 48 bytes; a shorter one would shrink the header and let the
    // pixel data start too early.
    header.replace(16, 48, sample.headerPalette.left(48));
    header[65] = char(sample.planes);
    PutWord(header, 66, sample.bytesPerLine);
    PutWord(header, 68, 1);
    return header;
}

// Without a generator the encoding is the plain one; with it, odd but valid forms are mixed in
// that expand to the same picture.
QByteArray RunLengthEncoded(const QByteArray& data, std::mt19937* random) {
    QByteArray out;
    for (qsizetype i = 0; i < data.size();) {
        qsizetype run = 1;
        while (i + run < data.size() && data[i + run] == data[i] && run < kLongestRun) ++run;
        // Such a byte needs a run even when alone, or it would be read as a count: a single 0xC5
        // becomes 0xC1 0xC5.
        const bool high = (quint8(data[i]) & 0xC0) == 0xC0;
        if (random && OneIn(*random, 20)) AppendRun(out, 0, char(Between(*random, 0, 255)));  // repeats nothing
        if (run == 1 && !high) {
            out.append(data[i]);
        } else if (random && !high && run <= 3 && OneIn(*random, 2)) {
            out.append(QByteArray(run, data[i]));  // short runs as single bytes, as some writers do
        } else {
            const bool last = i + run == data.size();
            // The last run may claim more bytes than remain, so a decoder has to stop at the
            // picture's end. This suits only data encoded as a whole; within a line it would spill
            // into the next.
            const int count = last && random && OneIn(*random, 3) ? Between(*random, int(run), kLongestRun) : int(run);
            AppendRun(out, count, data[i]);
        }
        i += run;
    }
    return out;
}

QByteArray PcxPixelDataOf(const PcxSample& sample, std::mt19937& random) {
    if (!sample.runLengthEncoded) return sample.lines;
    // Encoded as a whole, runs may cross from one line or plane into the next.
    if (OneIn(random, 2)) return RunLengthEncoded(sample.lines, &random);
    // Line by line, each plane's line encoded on its own: runs end with the lines.
    QByteArray data;
    for (qsizetype at = 0; at < sample.lines.size(); at += sample.bytesPerLine)
        data += RunLengthEncoded(sample.lines.mid(at, sample.bytesPerLine));
    return data;
}

QByteArray PcxFileOf(const PcxSample& sample, std::mt19937& random) {
    return PcxHeaderOf(sample) + PcxPixelDataOf(sample, random) + sample.trailer;
}

PcxSample RandomPcxSample(std::mt19937& random, int bitsPerPixel, int planes, int version, bool runLengthEncoded,
                          int indexLimit) {
    PcxSample sample;
    sample.width = Between(random, 1, 40);
    sample.height = Between(random, 1, 12);
    sample.bitsPerPixel = bitsPerPixel;
    sample.planes = planes;
    // Rounds up to whole bytes, then adds up to three of padding: 5 pixels of 2 bits need 2 bytes,
    // so a line takes 2 to 5.
    sample.bytesPerLine = (sample.width * bitsPerPixel + 7) / 8 + Between(random, 0, 3);
    sample.version = version;
    sample.runLengthEncoded = runLengthEncoded;
    sample.headerPalette = RandomBytes(random, 48, 256);
    // Only single-plane 8-bit bytes are indexes that can overrun a palette; other layouts use the
    // full range.
    const int limit = bitsPerPixel == 8 && planes == 1 ? indexLimit : 256;
    sample.lines = RandomBytes(random, qsizetype(sample.height) * planes * sample.bytesPerLine, limit);
    if (bitsPerPixel == 8 && planes == 1) sample.trailer = char(0x0C) + RandomBytes(random, 768, 256);
    if (OneIn(random, 3)) sample.trailer += RandomBytes(random, Between(random, 1, 9), 256);  // ignored
    return sample;
}

}  // namespace quorvel::testing
