// Pictures of 16 bits a channel made into the editor's 8-bit opaque pixels:
// every channel rounded to the nearest 8-bit value, transparent parts laid
// over white, the same pixels whatever the picture's size, and no helper
// threads left behind by the conversion.
#include "platform/picture_decoding.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <fstream>
#include <string>

#include "platform/picture.h"

namespace quorvel {
namespace {

// A 16-bit channel value and the 8-bit value it shows as: the nearest one,
// value / 257 rounded (halves cannot occur).
struct Channel {
    quint16 wide;
    quint8 shown;
};
constexpr Channel kChannels[] = {
    {0, 0},        {128, 0},      {129, 1},      {257, 1},      {385, 1},      {386, 2},
    {0x7f7f, 127}, {0x7fc0, 127}, {0x807f, 128}, {0x8080, 128}, {0x8100, 128}, {0x8101, 129},
    {0xfe7f, 254}, {0xff7e, 254}, {0xff7f, 255}, {0xffff, 255}, {0x1234, 18},  {0xabcd, 171},
};
constexpr int kChannelCount = int(std::size(kChannels));

// The channels of pixel (x, y): each from another place of the table, so that
// a swapped channel, a shifted row or a wrong band shows.
const Channel& ChannelAt(int x, int y, int channel) { return kChannels[(x * 5 + y * 7 + channel * 11) % kChannelCount]; }

// An opaque picture of 16 bits a channel in `format` (RGBA64, RGBX64 or
// Grayscale16, as Qt decodes 16-bit PNG files), and the pixels it must show.
struct WidePicture {
    QImage wide;
    QImage shown;
};

WidePicture OpaquePicture(int width, int height, QImage::Format format) {
    WidePicture p{QImage(width, height, format), QImage(width, height, QImage::Format_RGB32)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Channel& r = ChannelAt(x, y, 0);
            const Channel& g = format == QImage::Format_Grayscale16 ? r : ChannelAt(x, y, 1);
            const Channel& b = format == QImage::Format_Grayscale16 ? r : ChannelAt(x, y, 2);
            if (format == QImage::Format_Grayscale16) {
                reinterpret_cast<quint16*>(p.wide.scanLine(y))[x] = r.wide;
            } else {
                p.wide.setPixelColor(x, y, QColor::fromRgba64(r.wide, g.wide, b.wide, 0xffff));
            }
            p.shown.setPixel(x, y, qRgb(r.shown, g.shown, b.shown));
        }
    }
    return p;
}

// The alphas that matter: none, the least, about half, all but the least, all.
constexpr quint16 kAlphas[] = {0, 1, 0x7fff, 0x8000, 0xfffe, 0xffff, 0x0101, 0xc0de};

QImage TransparentPicture(int width, int height) {
    QImage wide(width, height, QImage::Format_RGBA64);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const quint16 alpha = kAlphas[(x + 3 * y) % int(std::size(kAlphas))];
            wide.setPixelColor(x, y, QColor::fromRgba64(ChannelAt(x, y, 0).wide, ChannelAt(x, y, 1).wide,
                                                        ChannelAt(x, y, 2).wide, alpha));
        }
    }
    return wide;
}

// The picture laid over white by one painter over the whole of it: the pixels
// the editor has always shown for a transparent picture.
QImage OverWhiteInOnePiece(const QImage& picture) {
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.drawImage(0, 0, picture);
    return expected;
}

std::string Hex(QRgb pixel) { return QString::number(pixel, 16).toStdString(); }

::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected) {
    if (actual.format() != QImage::Format_RGB32) return ::testing::AssertionFailure() << "format " << actual.format();
    if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "another size";
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") is #" << Hex(actual.pixel(x, y)) << ", expected #"
                       << Hex(expected.pixel(x, y));
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Sizes on either side of the bands the conversion works in: one row, rows
// that leave a short last band, and a picture so wide that a band is a row.
struct Shape {
    const char* label;
    int width;
    int height;
};
constexpr Shape kShapes[] = {{"one_row", 23, 1}, {"tall", 9, 75}, {"wide", 5003, 7}, {"square", 257, 131}};

class SixteenBitPng : public ::testing::TestWithParam<Shape> {
protected:
    QString Saved(const QImage& picture, const char* name) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

private:
    QTemporaryDir dir_;
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.label; }

// Through the whole picture layer, from the file: RGBA, RGB and gray PNGs of
// 16 bits, each channel as its nearest 8-bit value.
TEST_P(SixteenBitPng, OpensAsTheNearestEightBitPixels) {
    const Shape& shape = GetParam();
    for (const QImage::Format format : {QImage::Format_RGBA64, QImage::Format_RGBX64, QImage::Format_Grayscale16}) {
        SCOPED_TRACE(format);
        const WidePicture picture = OpaquePicture(shape.width, shape.height, format);
        const QString path = Saved(picture.wide, "opaque.png");
        ASSERT_EQ(QImageReader(path).imageFormat(), format) << "the file is not the 16-bit PNG meant";
        const PictureLoad load = LoadPicture(path);
        ASSERT_TRUE(load.ok()) << load.error.toStdString();
        EXPECT_TRUE(SamePixels(load.image, picture.shown));
    }
}

// Transparent parts over white exactly as one painter lays the whole picture;
// a pixel of no alpha is white, one of full alpha its own colour.
TEST_P(SixteenBitPng, LaysTransparentPartsOverWhiteAsOnePainterDoes) {
    const Shape& shape = GetParam();
    const QImage wide = TransparentPicture(shape.width, shape.height);
    const QString path = Saved(wide, "transparent.png");
    ASSERT_EQ(QImageReader(path).imageFormat(), QImage::Format_RGBA64);
    const PictureLoad load = LoadPicture(path);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    const QImage expected = OverWhiteInOnePiece(wide);
    EXPECT_TRUE(SamePixels(load.image, expected));
    EXPECT_EQ(expected.pixel(0, 0), qRgb(255, 255, 255));  // alpha 0
    const QImage opaque = OpaquePicture(shape.width, shape.height, QImage::Format_RGBA64).shown;
    for (int x = 5; x < std::min(shape.width, 8 * 3); x += 8) EXPECT_EQ(load.image.pixel(x, 0), opaque.pixel(x, 0));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SixteenBitPng, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.label); });

// The threads of this process, as the system counts them.
int ThreadCount() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    }
    return -1;
}

// A large picture is converted on the calling thread: threads that Qt's pool
// starts for it would stay, each with its stack and its memory arena, memory
// that grows with the picture's rows up to one thread per processor.
TEST(OpaqueConversion, StartsNoThreadsForALargePicture) {
    if (QThread::idealThreadCount() < 2) GTEST_SKIP() << "a single processor: Qt would start no threads anyway";
    for (const QImage::Format format : {QImage::Format_RGBA64, QImage::Format_RGBX64, QImage::Format_ARGB32}) {
        SCOPED_TRACE(format);
        // Filled byte by byte: Qt's own fill may start the pool's threads.
        QImage large(2000, 1200, format);
        std::memset(large.bits(), 0x80, std::size_t(large.sizeInBytes()));
        const int before = ThreadCount();
        ASSERT_GT(before, 0);
        const QImage opaque = picture_detail::ToOpaqueRgb32(std::move(large));
        ASSERT_FALSE(opaque.isNull());
        EXPECT_EQ(ThreadCount(), before);
    }
}

}  // namespace
}  // namespace quorvel
