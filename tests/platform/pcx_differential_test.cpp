// The picture layer's own PCX decoder against GraphicsMagick, which decoded
// PCX files before: random files of every layout, with odd widths, padding,
// random palettes and the run-length encoding's corner cases, must give the
// same pixels or be refused by both. The few deliberate differences are
// spelled out at the end.
#include "platform/magick_decoder.h"
#include "platform/pcx_samples.h"
#include "platform/picture.h"
#include "platform/picture_fixtures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <random>

namespace quorvel {
namespace {

using namespace quorvel::testing;

struct Outcomes {
    PictureLoad ours;
    picture_detail::DecodedPicture magick;
};

class PcxAgainstMagick : public ::testing::Test {
protected:
    // Our decoder through LoadPicture, as the editor opens the file, and
    // GraphicsMagick on the same bytes.
    Outcomes BothDecode(const QByteArray& file) {
        const QString path = dir_.filePath(QStringLiteral("sample.pcx"));
        EXPECT_TRUE(WriteFile(path, file));
        return {LoadPicture(path), picture_detail::DecodeWithMagick(file, "PCX")};
    }

    static ::testing::AssertionResult Agree(const Outcomes& o) {
        const bool magickOk = o.magick.reason.isEmpty();
        if (o.ours.ok() != magickOk) {
            return ::testing::AssertionFailure()
                   << (o.ours.ok() ? "only ours decodes it; GraphicsMagick: " + o.magick.reason.toStdString()
                                   : "only GraphicsMagick decodes it; ours: " + o.ours.error.toStdString());
        }
        if (!magickOk) return ::testing::AssertionSuccess() << "both refuse it";
        if (o.ours.image.format() != QImage::Format_RGB32) return ::testing::AssertionFailure() << "ours is not RGB32";
        if (o.ours.image != o.magick.image) return ::testing::AssertionFailure() << "the pixels differ";
        return ::testing::AssertionSuccess() << "both decode it alike";
    }

private:
    QTemporaryDir dir_;
};

struct LayoutCase {
    const char* label;
    int bitsPerPixel;
    int planes;
    std::vector<int> versions;  // one taken at random for each file
    int indexLimit;             // 8-bit indexes below this
    bool everyFileDecodes = true;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.label; }

class RandomPcxOfLayout : public PcxAgainstMagick, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RandomPcxOfLayout, DecodesAsGraphicsMagickDoes) {
    const LayoutCase& c = GetParam();
    std::mt19937 random(std::hash<std::string>{}(c.label));
    int decodedByBoth = 0;
    for (const bool encoded : {true, false}) {
        for (int i = 0; i < 25; ++i) {
            const int version = c.versions[std::uniform_int_distribution<size_t>(0, c.versions.size() - 1)(random)];
            const PcxSample sample = RandomPcxSample(random, c.bitsPerPixel, c.planes, version, encoded, c.indexLimit);
            const Outcomes outcomes = BothDecode(PcxFileOf(sample, random));
            ASSERT_TRUE(Agree(outcomes)) << (encoded ? "encoded" : "stored") << " sample " << i << ", version " << version
                                         << ", " << sample.width << " x " << sample.height << ", " << sample.bytesPerLine
                                         << " bytes a line";
            if (outcomes.ours.ok()) ++decodedByBoth;
        }
    }
    // Refusals by both would prove nothing about the pixels.
    if (c.everyFileDecodes) {
        EXPECT_EQ(decodedByBoth, 50);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RandomPcxOfLayout,
    ::testing::Values(LayoutCase{"monochrome", 1, 1, {0, 2, 3, 4, 5}, 256},
                      LayoutCase{"two_bit_planes", 1, 2, {0, 2, 3, 4, 5}, 256},
                      LayoutCase{"three_bit_planes", 1, 3, {0, 2, 3, 4, 5}, 256},
                      LayoutCase{"four_bit_planes_ega", 1, 4, {0, 2, 3, 4, 5}, 256},
                      LayoutCase{"two_bits_cga", 2, 1, {0, 2, 3, 4, 5}, 256},
                      LayoutCase{"four_bits", 4, 1, {0, 2, 3, 4, 5}, 256},
                      LayoutCase{"eight_bits_palette_after_pixels", 8, 1, {5}, 256},
                      LayoutCase{"eight_bits_version_3_gray", 8, 1, {3}, 256},
                      LayoutCase{"eight_bits_old_versions_16_colours", 8, 1, {0, 2, 4}, 16},
                      // Mostly an index beyond the header's 16 colours: both refuse.
                      LayoutCase{"eight_bits_old_versions_past_16_colours", 8, 1, {0, 2, 4}, 256, false},
                      LayoutCase{"true_colour", 8, 3, {5}, 256},
                      LayoutCase{"true_colour_and_alpha", 8, 4, {5}, 256}),
    [](const auto& info) { return std::string(info.param.label); });

// Cut anywhere inside the pixel data (or the palette after it), a file is
// refused by both.
TEST_F(PcxAgainstMagick, TruncatedFilesAreRefusedByBoth) {
    std::mt19937 random(11);
    for (const auto& [bits, planes] : std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {4, 1}, {8, 1}, {8, 3}, {8, 4}}) {
        for (int i = 0; i < 10; ++i) {
            PcxSample sample = RandomPcxSample(random, bits, planes, 5, i % 2 == 0);
            if (sample.trailer.size() > 769) sample.trailer.truncate(bits == 8 && planes == 1 ? 769 : 0);
            if (bits != 8 || planes != 1) sample.trailer.clear();
            const QByteArray file = PcxFileOf(sample, random);
            const qsizetype cut = std::uniform_int_distribution<qsizetype>(128, file.size() - 1)(random);
            const Outcomes outcomes = BothDecode(file.left(cut));
            EXPECT_FALSE(outcomes.ours.ok()) << bits << " bits, " << planes << " planes, cut at " << cut << " of " << file.size();
            EXPECT_FALSE(outcomes.magick.reason.isEmpty()) << bits << " bits, " << planes << " planes, cut at " << cut;
        }
    }
}

// Every colour channel value with every alpha, laid over white: ours must
// round as the painter behind GraphicsMagick's path does.
TEST_F(PcxAgainstMagick, AlphaIsLaidOverWhiteAsBefore) {
    PcxSample sample;
    sample.width = sample.bytesPerLine = 256;
    sample.height = 256;
    sample.planes = 4;
    sample.runLengthEncoded = false;
    for (int alpha = 0; alpha < 256; ++alpha) {
        QByteArray red, green, blue, alphas;
        for (int value = 0; value < 256; ++value) {
            red += char(value);
            green += char(255 - value);
            blue += char((value * 7 + alpha) & 0xFF);
            alphas += char(alpha);
        }
        sample.lines += red + green + blue + alphas;
    }
    std::mt19937 random(3);
    EXPECT_TRUE(Agree(BothDecode(PcxFileOf(sample, random))));
}

// ---- Deliberate differences ----

struct DifferenceCase {
    const char* label;
    PcxSample sample;
    const char* ourReason;
};

void PrintTo(const DifferenceCase& c, std::ostream* out) { *out << c.label; }

class DeliberateDifference : public PcxAgainstMagick, public ::testing::WithParamInterface<DifferenceCase> {};

// GraphicsMagick decodes these files to pixels that mean nothing; ours
// refuses them and says why.
TEST_P(DeliberateDifference, OursRefusesWhatGraphicsMagickMisreads) {
    const DifferenceCase& c = GetParam();
    std::mt19937 random(5);
    const Outcomes outcomes = BothDecode(PcxFileOf(c.sample, random));
    EXPECT_TRUE(outcomes.magick.reason.isEmpty()) << outcomes.magick.reason.toStdString();
    EXPECT_FALSE(outcomes.ours.ok());
    EXPECT_TRUE(outcomes.ours.error.contains(QLatin1String(c.ourReason))) << outcomes.ours.error.toStdString();
}

PcxSample RandomOf(int bits, int planes, unsigned seed) {
    std::mt19937 random(seed);
    return RandomPcxSample(random, bits, planes, 5, true);
}

PcxSample WithoutPaletteMarker(PcxSample sample) {
    sample.trailer[0] = 0x0D;
    return sample;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DeliberateDifference,
    ::testing::Values(
        // Two 8-bit planes are no layout of any PCX writer; GraphicsMagick reads
        // them as red, green and blue interleaved, running into the next pixel.
        DifferenceCase{"eight_bits_in_two_planes", RandomOf(8, 2, 1), "8 bits a pixel in 2 planes are not read"},
        // GraphicsMagick takes the 768 bytes after the pixels as the colours
        // whatever precedes them; without the marker they are no palette.
        DifferenceCase{"palette_without_its_marker", WithoutPaletteMarker(RandomOf(8, 1, 2)),
                       "not followed by its 256 colours"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quorvel
