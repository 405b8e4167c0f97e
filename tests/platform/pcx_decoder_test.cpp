// The PCX decoder's core on its own: the layouts it takes and refuses, small
// hand-made files with their pixels spelled out, truncated and malformed data,
// and random pictures of every layout decoded in blocks of every size against
// the plain decoder of pcx_oracle.
#include "platform/pcx_decoder.h"
#include "platform/pcx_oracle.h"
#include "platform/pcx_samples.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace quorvel {
namespace {

using namespace quorvel::picture_detail;
using namespace quorvel::testing;

// Runs the PCX decoder stage by stage and as a whole. Decode chains ParsePcxHeader,
// PlanPcxDecoding and DecodePcxPixels and returns the first problem met, or the pixels. Tables of
// hand-written bytes reach it through SampleOf and FileOf, generated files are compared with
// OraclePcxPixels, and other tests call single stages directly. Block size and data size are
// parameters, so one file can be read byte by byte or as if its length were unknown.
struct Decoded {
    QString problem;  // empty on success
    std::vector<quint32> pixels;
};

// Decodes the whole file as the picture layer does: header, size check
// against `dataBytes` (the real size unless told), pixels read in blocks.
Decoded Decode(const QByteArray& file, qsizetype blockBytes = kPcxReadBlockBytes, qint64 dataBytes = -2) {
    const PcxHeaderResult parsed = ParsePcxHeader(file);
    if (!parsed.problem.isEmpty()) return {parsed.problem, {}};
    // -2 asks for the real size. It cannot be -1, because PlanPcxDecoding takes that value to mean
    // that the size is not known.
    if (dataBytes == -2) dataBytes = file.size() - kPcxHeaderSize;
    const PcxPlan plan = PlanPcxDecoding(parsed.header, dataBytes);
    if (!plan.problem.isEmpty()) return {plan.problem, {}};
    const int width = int(parsed.header.width);
    // One quint32 per pixel with no gap between rows, which is why the stride passed to the
    // decoder is width * 4 bytes.
    std::vector<quint32> pixels(size_t(width) * size_t(parsed.header.height));
    // The device starts at the first byte after the header, as the decoder expects. QBuffer works
    // on this array without copying it, so the array has to outlive the device.
    QByteArray data = file.mid(kPcxHeaderSize);
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    const PcxDecoding decoded =
        DecodePcxPixels(device, plan, {reinterpret_cast<unsigned char*>(pixels.data()), qsizetype(width) * 4}, blockBytes);
    // Pixels written before a failure are dropped, so a partly decoded picture cannot pass for a
    // result.
    return {decoded.problem, decoded.problem.isEmpty() ? pixels : std::vector<quint32>()};
}

// bytesPerLine counts one plane, not the whole line. A picture 2 pixels wide with 3 planes of 3
// bytes takes 9 bytes a line, and each plane ends in a byte of padding.
PcxSample SampleOf(int width, int height, int bitsPerPixel, int planes, int bytesPerLine, int version = 5) {
    PcxSample sample;
    sample.width = width;
    sample.height = height;
    sample.bitsPerPixel = bitsPerPixel;
    sample.planes = planes;
    sample.bytesPerLine = bytesPerLine;
    sample.version = version;
    return sample;
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    // The values are ints so that bytes above 127 can be listed without a cast; each must lie in 0
    // to 255, as only the low eight bits are kept.
    for (int v : values) bytes.append(char(v));
    return bytes;
}

// A file of the sample's header followed by `data` exactly as given.
QByteArray FileOf(const PcxSample& sample, const QByteArray& data) { return PcxHeaderOf(sample) + data + sample.trailer; }

quint32 Gray(int level) { return PcxRgb(level, level, level); }

// ---- Headers refused ----

struct HeaderCase {
    const char* label;
    int byteOffset;  // the header byte changed
    int value;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the label; otherwise it would dump
// the raw bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.label; }

class Headers : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(Headers, AreRefusedWithTheirFault) {
    const HeaderCase& c = GetParam();
    // The header is valid until one byte is changed: 9 x 4 pixels, three planes of 8 bits, 10
    // bytes a line. The fault reported can therefore only come from that byte.
    QByteArray header = PcxHeaderOf(SampleOf(9, 4, 8, 3, 10));
    header[c.byteOffset] = char(c.value);
    EXPECT_EQ(ParsePcxHeader(header).problem, QLatin1String(c.reason));
}

// Offsets 4 and 66 are the low bytes of little-endian 16-bit fields whose high bytes stay 0. With
// 66 set to 8, a line has 8 bytes for 9 pixels of one byte each. With 4 set to 20, the left edge
// passes the right edge, which stays at 8 for a width of 9.
INSTANTIATE_TEST_SUITE_P(
    Faults, Headers,
    ::testing::Values(
        HeaderCase{"unknown_encoding", 2, 2, "the PCX header's encoding 2 is neither 0 (stored) nor 1 (run-length encoded)"},
        HeaderCase{"no_planes", 65, 0, "the PCX header declares no colour planes"},
        HeaderCase{"lines_too_short", 66, 8, "the PCX header's line length of 8 bytes is too short for 9 pixels"},
        HeaderCase{"empty_window", 4, 20, "the PCX header's picture window (20,0)-(8,3) is empty"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Which layouts are read ----

struct LayoutCase {
    int bitsPerPixel;
    int planes;
    int version;
    bool read;
    // The format and palette are compared only when `read` is true, so refused rows leave both as
    // {}.
    PcxPixelFormat format;
    PcxPaletteSource palette;
};

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, AreReadOrRefusedWithTheirDepthNamed) {
    const LayoutCase& c = GetParam();
    // Only these three fields are filled in, as the layout must follow from them alone, with no
    // picture size given.
    PcxHeader header;
    header.bitsPerPixel = c.bitsPerPixel;
    header.planes = c.planes;
    header.version = c.version;
    const PcxLayoutResult result = PcxLayoutOf(header);
    if (!c.read) {
        // The text is compared up to "bit" and "plane" without their endings, so that "1 bit" and
        // "2 bits" both match.
        EXPECT_TRUE(result.problem.startsWith(QStringLiteral("PCX pictures of %1 bit").arg(c.bitsPerPixel)))
            << result.problem.toStdString();
        EXPECT_TRUE(result.problem.contains(QStringLiteral(" in %1 plane").arg(c.planes))) << result.problem.toStdString();
        return;
    }
    ASSERT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
    EXPECT_EQ(result.layout.format, c.format);
    EXPECT_EQ(result.layout.palette, c.palette);
}

using F = PcxPixelFormat;
using P = PcxPaletteSource;
// The version matters most for 8 bits in one plane: 5 takes its colours from after the pixels, 3 a
// gray ramp and 2 the header's palette. One bit in one plane is monochrome in both versions
// listed. Refused rows are plane counts outside those read for that depth, such as 5 planes of one
// bit or 2 planes of 8.
INSTANTIATE_TEST_SUITE_P(
    EveryDepth, Layouts,
    ::testing::Values(LayoutCase{1, 1, 5, true, F::PackedIndexes, P::Monochrome},
                      LayoutCase{1, 1, 0, true, F::PackedIndexes, P::Monochrome},
                      LayoutCase{1, 2, 5, true, F::PlanarIndexes, P::Header},
                      LayoutCase{1, 3, 5, true, F::PlanarIndexes, P::Header},
                      LayoutCase{1, 4, 2, true, F::PlanarIndexes, P::Header},
                      LayoutCase{1, 5, 5, false, {}, {}},
                      LayoutCase{2, 1, 5, true, F::PackedIndexes, P::Header},
                      LayoutCase{2, 4, 5, false, {}, {}},
                      LayoutCase{4, 1, 5, true, F::PackedIndexes, P::Header},
                      LayoutCase{4, 4, 5, false, {}, {}},
                      LayoutCase{8, 1, 5, true, F::PackedIndexes, P::AfterPixels},
                      LayoutCase{8, 1, 3, true, F::PackedIndexes, P::GrayRamp},
                      LayoutCase{8, 1, 2, true, F::PackedIndexes, P::Header},
                      LayoutCase{8, 2, 5, false, {}, {}},
                      LayoutCase{8, 3, 5, true, F::TrueColour, P::None},
                      LayoutCase{8, 4, 5, true, F::TrueColourAndAlpha, P::None},
                      LayoutCase{8, 5, 5, false, {}, {}}));

// ---- Small files whose pixels are known ----

struct HandMadeCase {
    // The label becomes part of the test's name, so it may hold only letters, digits and
    // underscores, and must be unique within its table.
    const char* label;
    PcxSample sample;
    // In encoded data a byte of 0xC0 or more is a run count in its low six bits, and the next byte
    // is the value repeated. 0xC6 5 means six bytes of 5, and 0xC0 0x33 means none at all. A lower
    // byte stands for itself.
    QByteArray data;  // the pixel data as written in the file
    // Row by row, without padding. For Bytes({0xC6, 5, 7, 8}) at 3 pixels and 4 bytes a line, the
    // six 5s fill the first line with its padding and two bytes of the second. Then 7 is the last
    // pixel and 8 is padding: 5 5 5, 5 5 7.
    std::vector<quint32> pixels;
};

void PrintTo(const HandMadeCase& c, std::ostream* out) { *out << c.label; }

class HandMade : public ::testing::TestWithParam<HandMadeCase> {};

TEST_P(HandMade, DecodesToItsPixels) {
    const HandMadeCase& c = GetParam();
    // Blocks of one byte part every run count from its value, so the decoder must carry a pending
    // run from one read to the next. The result may not depend on the block size.
    for (const qsizetype block : {qsizetype(1), qsizetype(3), kPcxReadBlockBytes}) {
        SCOPED_TRACE(block);
        const Decoded decoded = Decode(FileOf(c.sample, c.data), block);
        ASSERT_TRUE(decoded.problem.isEmpty()) << decoded.problem.toStdString();
        EXPECT_EQ(decoded.pixels, c.pixels);
    }
}

PcxSample WithHeaderPalette(PcxSample sample, std::initializer_list<int> rgb) {
    // The header has room for 16 colours of 3 bytes. Colours not given become black: four colours
    // are 12 bytes, and 36 zeros follow.
    sample.headerPalette = Bytes(rgb).leftJustified(48, '\0');
    return sample;
}

PcxSample WithTrailer(PcxSample sample, const QByteArray& trailer) {
    sample.trailer = trailer;
    return sample;
}

PcxSample Stored(PcxSample sample) {
    // Only the header's encoding flag changes. FileOf writes the data as given, so 0xC3 is then a
    // pixel and not a run of three.
    sample.runLengthEncoded = false;
    return sample;
}

// 256 colours after the pixels: colour i is (i, 255 - i, 7), then bytes to ignore.
QByteArray ColoursAfterPixels() {
    // The byte 0x0C marks the start of the palette, and 256 x 3 = 768 colour bytes follow it.
    // Because of the extra bytes at the end, the palette has to be read from right after the
    // pixels; counting 769 bytes back from the file's end would miss the marker.
    QByteArray trailer(1, char(0x0C));
    for (int i = 0; i < 256; ++i) trailer += Bytes({i, 255 - i, 7});
    return trailer + QByteArray("ignored");
}

// Version 3 reads 8 bits as gray levels, so the expected pixels show the
// decoded bytes themselves. Lines are 3 pixels and 4 bytes: one of padding.
INSTANTIATE_TEST_SUITE_P(
    Files, HandMade,
    ::testing::Values(
        HandMadeCase{"run_goes_on_past_the_line_end", SampleOf(3, 2, 8, 1, 4, 3), Bytes({0xC6, 5, 7, 8}),
                     {Gray(5), Gray(5), Gray(5), Gray(5), Gray(5), Gray(7)}},
        HandMadeCase{"last_run_is_cut_at_the_picture_end", SampleOf(3, 2, 8, 1, 4, 3), Bytes({1, 2, 0xFF, 9}),
                     {Gray(1), Gray(2), Gray(9), Gray(9), Gray(9), Gray(9)}},
        HandMadeCase{"run_of_nothing", SampleOf(3, 2, 8, 1, 4, 3), Bytes({0xC0, 0x33, 1, 2, 3, 4, 5, 6, 7, 8}),
                     {Gray(1), Gray(2), Gray(3), Gray(5), Gray(6), Gray(7)}},
        HandMadeCase{"runs_of_63_and_single_high_bytes", SampleOf(64, 2, 8, 1, 64, 3),
                     Bytes({0xFF, 200, 0xC1, 0xC8, 0xFF, 0xC0, 0xC1, 0xFF}),
                     [] {
                         // The first line is 0xFF 200, 63 times 200, then 0xC1 0xC8, a single
                         // 0xC8. The second is 63 times 0xC0 and a single 0xFF. A lone pixel of
                         // 0xC0 or more needs the count of one in front, since it would otherwise
                         // read as a count itself.
                         std::vector<quint32> pixels(63, Gray(200));
                         pixels.push_back(Gray(0xC8));
                         pixels.insert(pixels.end(), 63, Gray(0xC0));
                         pixels.push_back(Gray(0xFF));
                         return pixels;
                     }()},
        HandMadeCase{"stored_high_bytes_are_pixels", Stored(SampleOf(3, 1, 8, 1, 3, 3)), Bytes({0xC3, 0xFF, 0x40}),
                     {Gray(0xC3), Gray(0xFF), Gray(0x40)}},
        HandMadeCase{"one_bit_set_is_white_whatever_the_header_palette",
                     WithHeaderPalette(SampleOf(10, 1, 1, 1, 2), {9, 9, 9, 80, 80, 80}), Bytes({0b10110000, 0b01111111}),
                     {Gray(255), Gray(0), Gray(255), Gray(255), Gray(0), Gray(0), Gray(0), Gray(0), Gray(0), Gray(255)}},
        HandMadeCase{"four_bit_planes_give_bits_0_to_3",
                     WithHeaderPalette(SampleOf(3, 1, 1, 4, 1), {0,0,0, 1,1,1, 2,2,2, 3,3,3, 4,4,4, 5,5,5, 6,6,6, 7,7,7,
                                                               8,8,8, 9,9,9, 10,10,10, 11,11,11, 12,12,12, 13,13,13,
                                                               14,14,14, 15,15,15}),
                     // Pixel 0: planes 0 and 3 (9); pixel 1: plane 1 (2); pixel 2: all (15).
                     Bytes({0b10100000, 0b01100000, 0b00100000, 0b10111111}), {Gray(9), Gray(2), Gray(15)}},
        HandMadeCase{"two_bits_from_the_header_palette",
                     WithHeaderPalette(SampleOf(5, 1, 2, 1, 2), {10, 0, 0, 0, 20, 0, 0, 0, 30, 40, 40, 40}),
                     Bytes({0b00011011, 0b10111111}),
                     {PcxRgb(10, 0, 0), PcxRgb(0, 20, 0), PcxRgb(0, 0, 30), PcxRgb(40, 40, 40), PcxRgb(0, 0, 30)}},
        HandMadeCase{"four_bits_with_an_odd_width",
                     WithHeaderPalette(SampleOf(3, 1, 4, 1, 2), {0,0,0, 1,1,1, 2,2,2, 3,3,3}), Bytes({0x12, 0x3F}),
                     {Gray(1), Gray(2), Gray(3)}},
        HandMadeCase{"true_colour_planes_red_green_blue", SampleOf(2, 1, 8, 3, 3),
                     Bytes({10, 20, 99, 30, 40, 99, 50, 60, 99}), {PcxRgb(10, 30, 50), PcxRgb(20, 40, 60)}},
        HandMadeCase{"alpha_plane_opaque_and_clear_over_white", SampleOf(2, 1, 8, 4, 2),
                     Bytes({10, 20, 30, 40, 50, 60, 0xC1, 255, 0}), {PcxRgb(10, 30, 50), PcxRgb(255, 255, 255)}},
        HandMadeCase{"palette_after_the_pixels", WithTrailer(SampleOf(3, 1, 8, 1, 4), ColoursAfterPixels()),
                     Bytes({0, 0xC1, 200, 3, 0xC1, 0xFF}), {PcxRgb(0, 255, 7), PcxRgb(200, 55, 7), PcxRgb(3, 252, 7)}}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Files refused, with the reason ----

struct RefusedCase {
    const char* label;
    PcxSample sample;
    QByteArray data;
    // Part of the expected message, since the full text may carry more details around it.
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.label; }

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// Refused both by the size check before decoding and, when the file's size is
// not known (a pipe), by the decoding itself.
TEST_P(Refused, WithItsReason) {
    const RefusedCase& c = GetParam();
    const QByteArray file = FileOf(c.sample, c.data);
    // The first size is the true one and counts the palette after the pixels too. With -1 the size
    // check has nothing to compare, so the decoding must find the missing bytes by itself. Faults
    // that no size reveals, such as a wrong marker, have to give the same reason both times.
    for (const qint64 dataBytes : {file.size() - kPcxHeaderSize, qint64(-1)}) {
        SCOPED_TRACE(dataBytes);
        const Decoded decoded = Decode(file, kPcxReadBlockBytes, dataBytes);
        EXPECT_TRUE(decoded.problem.contains(QLatin1String(c.reason))) << decoded.problem.toStdString();
    }
}

// A version 5 palette needs 769 bytes after the pixels: left(500) keeps the marker and 499 colour
// bytes, and mid(1) drops the marker so that 0x0D can take its place. In the case of colour 16,
// lines have 4 bytes, so the sixth byte is the second pixel of the second line, (1,1), and the
// header's colours end at 15.
INSTANTIATE_TEST_SUITE_P(
    Files, Refused,
    ::testing::Values(
        RefusedCase{"ends_inside_a_line", SampleOf(3, 2, 8, 1, 4, 3), Bytes({1, 2, 3, 4, 5}),
                    "the PCX file is truncated"},
        RefusedCase{"ends_between_a_run_count_and_its_value", SampleOf(3, 2, 8, 1, 4, 3), Bytes({1, 2, 3, 4, 0xC4}),
                    "the PCX file is truncated"},
        RefusedCase{"stored_data_one_byte_short", Stored(SampleOf(3, 2, 8, 1, 4, 3)), Bytes({1, 2, 3, 4, 5, 6, 7}),
                    "the PCX file is truncated"},
        RefusedCase{"palette_after_the_pixels_missing", SampleOf(3, 1, 8, 1, 4), Bytes({1, 2, 3, 4}),
                    "the PCX file is truncated"},
        RefusedCase{"palette_after_the_pixels_cut", WithTrailer(SampleOf(3, 1, 8, 1, 4), ColoursAfterPixels().left(500)),
                    Bytes({1, 2, 3, 4}), "the PCX file is truncated"},
        RefusedCase{"palette_without_its_marker",
                    WithTrailer(SampleOf(3, 1, 8, 1, 4), QByteArray(1, 0x0D) + ColoursAfterPixels().mid(1)),
                    Bytes({1, 2, 3, 4}), "not followed by its 256 colours (byte 0x0d"},
        RefusedCase{"index_beyond_the_16_header_colours", SampleOf(3, 2, 8, 1, 4, 2), Bytes({1, 2, 3, 4, 5, 16, 7, 8}),
                    "pixel at (1,1) has colour 16, beyond the 16 colours"},
        RefusedCase{"eight_bits_in_two_planes", SampleOf(3, 1, 8, 2, 4), Bytes({1, 2, 3, 4, 5, 6, 7, 8}),
                    "PCX pictures of 8 bits a pixel in 2 planes are not read"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Random pictures of every layout ----

struct RandomLayout {
    int bitsPerPixel;
    int planes;
    int version;
    // Keeps random pixels within the palette. The 8-bit version 0 row passes 16 because a pixel
    // beyond the header's 16 colours would get the whole file refused.
    int indexLimit;
};

// Covers each pair of depth and planes that the Layouts table marks as read, with 8 bits in one
// plane listed once for each of its three palette sources.
const RandomLayout kRandomLayouts[] = {{1, 1, 5, 256}, {1, 2, 5, 256}, {1, 3, 5, 256}, {1, 4, 5, 256}, {2, 1, 5, 256},
                                       {4, 1, 5, 256}, {8, 1, 5, 256}, {8, 1, 3, 256}, {8, 1, 0, 16},  {8, 3, 5, 256},
                                       {8, 4, 5, 256}};

::testing::AssertionResult SameAsTheOracle(const QByteArray& file, qsizetype block) {
    const OraclePicture expected = OraclePcxPixels(file);
    const Decoded decoded = Decode(file, block);
    // A sample the oracle refuses is a failure, not a match: if both sides refused the file,
    // nothing about the pixels would have been tested.
    if (!expected.accepted) return ::testing::AssertionFailure() << "the oracle refuses the sample";
    if (!decoded.problem.isEmpty()) return ::testing::AssertionFailure() << decoded.problem.toStdString();
    if (decoded.pixels != expected.pixels) return ::testing::AssertionFailure() << "the pixels differ";
    return ::testing::AssertionSuccess();
}

TEST(RandomPcx, DecodesAsTheOracleInBlocksOfEverySize) {
    // The fixed seed makes each run test the same files. One generator serves all layouts in turn,
    // so adding or moving a row changes the samples of the rows after it.
    std::mt19937 random(20261222);
    for (const RandomLayout& layout : kRandomLayouts) {
        for (const bool encoded : {true, false}) {
            for (int i = 0; i < 20; ++i) {
                // 11 layouts, encoded and stored, with 20 samples each make 440 files, and each is
                // decoded with four block sizes.
                const PcxSample sample =
                    RandomPcxSample(random, layout.bitsPerPixel, layout.planes, layout.version, encoded, layout.indexLimit);
                const QByteArray file = PcxFileOf(sample, random);
                SCOPED_TRACE(::testing::Message() << layout.bitsPerPixel << " bits, " << layout.planes << " planes, version "
                                                << layout.version << (encoded ? ", encoded" : ", stored") << ", sample " << i
                                                << " of " << sample.width << " x " << sample.height);
                for (const qsizetype block : {qsizetype(1), qsizetype(2), qsizetype(5), kPcxReadBlockBytes})
                    ASSERT_TRUE(SameAsTheOracle(file, block)) << "blocks of " << block;
            }
        }
    }
}

// Wherever the file is cut before its pixel data (and palette) end, it is
// refused as truncated, by the size check and by the decoding alone.
TEST(RandomPcx, EveryCutBeforeTheDataEndsIsRefused) {
    std::mt19937 random(7);
    for (const RandomLayout& layout : kRandomLayouts) {
        const PcxSample sample = RandomPcxSample(random, layout.bitsPerPixel, layout.planes, layout.version, true, layout.indexLimit);
        const QByteArray file = PcxFileOf(sample, random);
        // The oracle supplies dataEnd, the file offset where the pixel data and any palette end.
        // From there on a cut would leave a complete picture, so the loop stops before it; the
        // first cut leaves the header alone.
        const OraclePicture whole = OraclePcxPixels(file);
        ASSERT_TRUE(whole.accepted);
        for (qsizetype cut = kPcxHeaderSize; cut < whole.dataEnd; ++cut) {
            // With the real size, the size check refuses only what can never be enough, and a cut
            // close to the end may get past it. The decoding must then report the truncation, in
            // words that start the same way.
            for (const qint64 dataBytes : {cut - kPcxHeaderSize, qint64(-1)}) {
                const Decoded decoded = Decode(file.left(cut), 3, dataBytes);
                ASSERT_TRUE(decoded.problem.startsWith(QLatin1String("the PCX file is truncated")))
                    << layout.bitsPerPixel << " bits, " << layout.planes << " planes, cut at " << cut << ": "
                    << decoded.problem.toStdString();
            }
        }
    }
}

// The size check before decoding must never refuse a file that decodes: data
// written in runs of 63, with a single byte or one more run for the rest, is
// the smallest there is.
TEST(PlanPcxDecoding, TakesTheSmallestDataThatHoldsThePixels) {
    struct Smallest {
        int width;
        int planes;
        // The size expected for one line: 2 bytes for each full run of 63, then nothing, 1 byte or
        // 2 for the rest. 64 pixels take 2 + 1 = 3 bytes and 65 take 2 + 2 = 4. 126 pixels in 3
        // planes are 378 bytes, six full runs, so 12.
        qsizetype encodedBytes;
    };
    for (const Smallest c : {Smallest{63, 1, 2}, Smallest{64, 1, 3}, Smallest{65, 1, 4}, Smallest{126, 1, 4},
                             Smallest{126, 3, 12}, Smallest{127, 1, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " pixels in " << c.planes << " planes");
        // Version 3 uses gray levels for one plane. Version 5 would also require 769 palette bytes
        // and hide the limit being tested.
        const PcxSample sample = SampleOf(c.width, 1, 8, c.planes, c.width, 3);
        // 0x41 is below 0xC0, so a single pixel left over can be written as one byte without a
        // count.
        const QByteArray data = RunLengthEncoded(QByteArray(c.width * c.planes, char(0x41)));
        // Makes sure that the encoder used for the samples really reaches the minimum; a longer
        // encoding would leave the limit untested.
        ASSERT_EQ(data.size(), c.encodedBytes);
        const PcxHeaderResult parsed = ParsePcxHeader(PcxHeaderOf(sample));
        EXPECT_TRUE(PlanPcxDecoding(parsed.header, data.size()).problem.isEmpty());
        // One byte less must be refused, so the limit is exact on both sides.
        EXPECT_EQ(PlanPcxDecoding(parsed.header, data.size() - 1).problem,
                  QStringLiteral("the PCX file is truncated: its %1 bytes after the header cannot hold %2 x 1 pixels")
                      .arg(data.size() - 1)
                      .arg(c.width));
        // Decoding the same bytes shows that the smallest size accepted is also enough in
        // practice.
        const Decoded decoded = Decode(FileOf(sample, data));
        EXPECT_TRUE(decoded.problem.isEmpty()) << decoded.problem.toStdString();
    }
}

// A huge declared picture in a small file is refused by the size check, before
// the caller allocates its rows.
TEST(PlanPcxDecoding, RefusesALargePictureInASmallFile) {
    // The picture needs 20000 x 20000 x 3 = 1.2 billion bytes, which even in runs of 63 take about
    // 38 million bytes in the file, against the 64 declared below.
    const PcxHeaderResult parsed = ParsePcxHeader(PcxHeaderOf(SampleOf(20000, 20000, 8, 3, 20000)));
    ASSERT_TRUE(parsed.problem.isEmpty());
    EXPECT_TRUE(PlanPcxDecoding(parsed.header, 64).problem.startsWith(QLatin1String("the PCX file is truncated")));
    EXPECT_TRUE(PlanPcxDecoding(parsed.header, -1).problem.isEmpty()) << "a pipe's size is not known";
}

// A device that gives some bytes, then fails.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray bytes) : bytes_(std::move(bytes)) {
        open(QIODevice::ReadOnly);
        // Set in advance because readData can only signal a failure with -1; the reason is read
        // from errorString().
        setErrorString(QStringLiteral("the disk went away"));
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // QIODevice takes -1 as an error, while 0 would only mean that no bytes are available now.
        if (at_ >= bytes_.size()) return -1;
        const qint64 n = std::min<qint64>(maxSize, bytes_.size() - at_);
        std::memcpy(data, bytes_.constData() + at_, size_t(n));
        at_ += n;
        return n;
    }
    // Pure virtual in QIODevice, so it must be defined even though the device is opened for
    // reading only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 at_ = 0;
};

TEST(DecodePcxPixels, ReportsTheDevicesReadError) {
    const PcxSample sample = SampleOf(3, 2, 8, 1, 4, 3);
    const PcxHeaderResult parsed = ParsePcxHeader(PcxHeaderOf(sample));
    // The size is given as unknown, so the plan accepts the picture and the failure can only show
    // up while reading.
    const PcxPlan plan = PlanPcxDecoding(parsed.header, -1);
    ASSERT_TRUE(plan.problem.isEmpty());
    // Three of the 8 bytes needed arrive, so the device fails inside the first line. The message
    // must be the device's own, not that the file is truncated.
    FailingDevice device(Bytes({1, 2, 3}));
    std::vector<quint32> pixels(6);
    // The stride of 12 is 3 pixels of 4 bytes. Blocks of 2 bytes make the decoder read
    // successfully before it meets the error.
    const PcxDecoding decoded = DecodePcxPixels(device, plan, {reinterpret_cast<unsigned char*>(pixels.data()), 12}, 2);
    EXPECT_EQ(decoded.problem, QStringLiteral("the disk went away"));
}

}  // namespace
}  // namespace quorvel
