// The picture layer: every format decoded pixel for pixel against the picture
// it was made from, the files it must refuse, and the picture's name.
#include "platform/magick_decoder.h"
#include "platform/picture.h"
#include "platform/picture_fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel {
namespace {

using namespace quorvel::testing;

// Same size, Format_RGB32, opaque, and every channel within `tolerance` of the
// expected picture's.
::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected, int tolerance = 0) {
    if (actual.isNull()) return ::testing::AssertionFailure() << "no picture was decoded";
    if (actual.format() != QImage::Format_RGB32)
        return ::testing::AssertionFailure() << "format " << actual.format() << ", not Format_RGB32";
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                             << expected.width() << "x" << expected.height();
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            const int worst = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                        std::abs(qBlue(a) - qBlue(e))});
            if (qAlpha(a) != 255 || worst > tolerance) {
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is #" << std::hex << a
                                                     << ", expected #" << e;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class PictureFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Qt writes the source as PPM; gm converts it with `options` into `name`.
    QString Converted(const QImage& source, const QString& name, const QStringList& options) {
        const QString input = Path(QStringLiteral("source-%1.ppm").arg(name));
        EXPECT_TRUE(source.save(input, "PPM"));
        const QString output = Path(name);
        const QString complaint = GmConvert(QStringList{input} + options + QStringList{output});
        EXPECT_TRUE(complaint.isEmpty()) << complaint.toStdString();
        return output;
    }

    QString Written(const QString& name, const QByteArray& bytes) {
        const QString path = Path(name);
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }

    // The message must name the file by its full path and give a reason.
    static void ExpectRefusal(const PictureLoad& load, const QString& path, const QString& reasonPart) {
        EXPECT_FALSE(load.ok());
        EXPECT_TRUE(load.image.isNull());
        const QString prefix = QStringLiteral("Cannot read picture %1: ").arg(QFileInfo(path).absoluteFilePath());
        EXPECT_TRUE(load.error.startsWith(prefix)) << load.error.toStdString();
        EXPECT_GT(load.error.size(), prefix.size()) << "no reason given";
        EXPECT_TRUE(load.error.contains(reasonPart)) << load.error.toStdString();
    }

private:
    QTemporaryDir dir_;
};

// ---- Every format, from fixtures made by gm convert ----

struct GmCase {
    const char* label;
    QList<QRgb> (*colours)();
    const char* fileName;
    QStringList options;
    int pcxBitsPerPixel;  // for PCX: the layout the fixture must have (0: not PCX)
    int pcxPlanes;
    int pcxEncoding;
};

void PrintTo(const GmCase& c, std::ostream* out) { *out << c.label; }

class GmFixture : public PictureFiles, public ::testing::WithParamInterface<GmCase> {};

TEST_P(GmFixture, DecodesPixelForPixel) {
    const GmCase& c = GetParam();
    const QImage source = PatternOf(21, 9, c.colours());
    const QString path = Converted(source, QString::fromLatin1(c.fileName), c.options);
    if (c.pcxBitsPerPixel) {
        // gm picks the layout itself: make sure the fixture is the one this case is about.
        const QByteArray file = ReadFile(path);
        ASSERT_GE(file.size(), 128);
        ASSERT_EQ(file[2], c.pcxEncoding);
        ASSERT_EQ(file[3], c.pcxBitsPerPixel);
        ASSERT_EQ(file[65], c.pcxPlanes);
    }
    const PictureLoad load = LoadPicture(path);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_TRUE(SamePixels(load.image, source));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, GmFixture,
    ::testing::Values(GmCase{"gif", SixColours, "six.gif", {}, 0, 0, 0},
                      GmCase{"bmp", SixColours, "six.bmp", {}, 0, 0, 0},
                      GmCase{"png", SixColours, "six.png", {}, 0, 0, 0},
                      // A format only GraphicsMagick reads here.
                      GmCase{"sun_raster", SixColours, "six.sun", {}, 0, 0, 0},
                      GmCase{"pcx_24bit", SixColours, "true.pcx", {"-type", "TrueColor", "-compress", "RLE"}, 8, 3, 1},
                      GmCase{"pcx_24bit_stored", SixColours, "stored.pcx", {"-type", "TrueColor", "-compress", "None"}, 8, 3, 0},
                      GmCase{"pcx_8bit", SixColours, "palette.pcx", {"-type", "Palette", "-compress", "RLE"}, 8, 1, 1},
                      GmCase{"pcx_1bit", BlackAndWhite, "mono.pcx", {"-monochrome", "-compress", "RLE"}, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- PCX layouts gm does not write (it writes 16 colours as 8 bits) ----

struct EncodedPcxCase {
    const char* label;
    QList<QRgb> (*palette)();
    int bitsPerPixel;
    int planes;
};

void PrintTo(const EncodedPcxCase& c, std::ostream* out) { *out << c.label; }

class EncodedPcx : public PictureFiles, public ::testing::WithParamInterface<EncodedPcxCase> {};

TEST_P(EncodedPcx, DecodesPixelForPixel) {
    const EncodedPcxCase& c = GetParam();
    const QList<QRgb> palette = c.palette();
    const QString path = Written(QStringLiteral("encoded.pcx"), EncodePcx(23, 7, palette, c.bitsPerPixel, c.planes));
    const PictureLoad load = LoadPicture(path);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_TRUE(SamePixels(load.image, PatternOf(23, 7, palette)));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, EncodedPcx,
    ::testing::Values(
        // The EGA layout of PC Paintbrush: one bit of the colour index in each of four planes.
        EncodedPcxCase{"pcx_4bit_four_planes", EgaColours, 1, 4},
        EncodedPcxCase{"pcx_4bit_one_plane", EgaColours, 4, 1},
        // Monochrome: a set bit is a lit (white) pixel, and the header palette says so too.
        EncodedPcxCase{"pcx_1bit_set_bit_is_white", BlackAndWhite, 1, 1}),
    [](const auto& info) { return std::string(info.param.label); });

// JPEG is lossy, so the picture is compared with its source within a tolerance.
// Flat 16 x 16 blocks, aligned with JPEG's blocks, come back within a few
// levels (1 with this file); a flip, a transposition or swapped channels would
// be off by far more.
TEST_F(PictureFiles, DecodesJpegCloseToItsSource) {
    const QImage source = BlockPatternOf(96, 64, SixColours());
    const QString path = Converted(source, QStringLiteral("blocks.jpg"), {"-quality", "95"});
    const PictureLoad load = LoadPicture(path);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_TRUE(SamePixels(load.image, source, 4));
}

TEST_F(PictureFiles, LaysTransparentPartsOverWhite) {
    const QImage source = PatternOf(21, 9, SixColours());
    QImage expected = source;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) == qRgb(255, 0, 0)) expected.setPixel(x, y, qRgb(255, 255, 255));

    for (const char* name : {"clear.gif", "clear.png"}) {
        SCOPED_TRACE(name);
        const QString path = Converted(source, QString::fromLatin1(name), {"-transparent", "#ff0000"});
        const PictureLoad load = LoadPicture(path);
        ASSERT_TRUE(load.ok()) << load.error.toStdString();
        EXPECT_TRUE(SamePixels(load.image, expected));
    }
}

// The content decides the decoder, not the file's name.
TEST_F(PictureFiles, ReadsMisnamedFilesByTheirContent) {
    const QImage source = PatternOf(21, 9, SixColours());
    const QString pcx = Converted(source, QStringLiteral("p.pcx"), {"-type", "TrueColor", "-compress", "RLE"});
    const QString gif = Converted(source, QStringLiteral("g.gif"), {});
    ASSERT_TRUE(QFile::rename(pcx, Path(QStringLiteral("really-pcx.gif"))));
    ASSERT_TRUE(QFile::rename(gif, Path(QStringLiteral("really-gif.pcx"))));

    for (const char* name : {"really-pcx.gif", "really-gif.pcx"}) {
        SCOPED_TRACE(name);
        const PictureLoad load = LoadPicture(Path(QString::fromLatin1(name)));
        ASSERT_TRUE(load.ok()) << load.error.toStdString();
        EXPECT_TRUE(SamePixels(load.image, source));
    }
}

// GraphicsMagick decides the format by the content even when told "PCX"; what
// it decodes as anything else is refused.
TEST_F(PictureFiles, MagickDecoderRefusesAnotherFormatThanTheOneAskedFor) {
    const QString png = Converted(PatternOf(21, 9, SixColours()), QStringLiteral("not-pcx.png"), {});
    const picture_detail::DecodedPicture decoded = picture_detail::DecodeWithMagick(ReadFile(png), "PCX");
    EXPECT_TRUE(decoded.image.isNull());
    EXPECT_EQ(decoded.reason, QStringLiteral("the file holds a PNG picture, not PCX"));
}

// ---- Files that cannot be read ----

TEST_F(PictureFiles, RefusesGarbageWithAPictureName) {
    const QString path = Written(QStringLiteral("garbage.gif"), QByteArray("this is no picture at all\n").repeated(20));
    ExpectRefusal(LoadPicture(path), path, QStringLiteral("no picture in a known format"));
}

TEST_F(PictureFiles, RefusesAnEmptyFile) {
    const QString path = Written(QStringLiteral("empty.bmp"), {});
    ExpectRefusal(LoadPicture(path), path, QStringLiteral("the file is empty"));
}

TEST_F(PictureFiles, RefusesTruncatedPcxFiles) {
    const QByteArray whole = EncodePcx(23, 7, EgaColours(), 1, 4);
    ASSERT_TRUE(LoadPicture(Written(QStringLiteral("whole.pcx"), whole)).ok());

    const QString cutInPixels = Written(QStringLiteral("cut-pixels.pcx"), whole.left(128 + 20));
    ExpectRefusal(LoadPicture(cutInPixels), cutInPixels, QString());
    const QString cutInHeader = Written(QStringLiteral("cut-header.pcx"), whole.left(60));
    ExpectRefusal(LoadPicture(cutInHeader), cutInHeader, QStringLiteral("the PCX header is incomplete"));
}

// GraphicsMagick would hand PostScript to an outside program: not a picture here.
TEST_F(PictureFiles, RefusesFormatsGraphicsMagickDoesNotDecodeItself) {
    const QString path = Written(QStringLiteral("drawing.gif"), "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 10 10\nshowpage\n");
    ExpectRefusal(LoadPicture(path), path, QStringLiteral("PS files are not pictures this editor opens"));
}

TEST_F(PictureFiles, RefusesAFileThatDoesNotExist) {
    const QString path = Path(QStringLiteral("never-there.gif"));
    ExpectRefusal(LoadPicture(path), path, QStringLiteral("No such file"));
}

TEST_F(PictureFiles, RefusesAFolder) {
    ASSERT_TRUE(QDir(Path({})).mkdir(QStringLiteral("folder.gif")));
    const QString path = Path(QStringLiteral("folder.gif"));
    ExpectRefusal(LoadPicture(path), path, QStringLiteral("folder"));
}

// A FIFO with no writer is refused at once rather than waited on (opening it
// for reading would wait for a writer), and so is a device. Should the load
// wait after all, a writer that opens the FIFO after ten seconds ends the wait
// and the test fails on the message.
TEST_F(PictureFiles, RefusesAFifoAndADeviceWithoutWaiting) {
    const QString fifo = Path(QStringLiteral("pipe.gif"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::promise<void> loaded;
    std::thread rescue([&fifo, done = loaded.get_future()] {
        if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    });
    const PictureLoad load = LoadPicture(fifo);
    loaded.set_value();
    rescue.join();
    ExpectRefusal(load, fifo, QStringLiteral("not a regular file (a FIFO)"));
    ExpectRefusal(LoadPicture(QStringLiteral("/dev/zero")), QStringLiteral("/dev/zero"),
                  QStringLiteral("not a regular file (a device)"));
}

// ---- Decompression bombs: small files that declare huge pictures ----

struct BombCase {
    const char* label;
    QByteArray header;
    int width;
    int height;
    // Whose check refuses it: ours, from the header or GraphicsMagick's ping,
    // naming the size, the memory decoding it needs (in MB, rounded up) and the
    // limit; GraphicsMagick's own limit, set to ours, without them; or none,
    // at the limit itself.
    enum { OurCheck, MagickLimit, Accepted } refusedBy;
    int megabytes = 0;
};

void PrintTo(const BombCase& c, std::ostream* out) { *out << c.label; }

class DeclaredSize : public PictureFiles, public ::testing::WithParamInterface<BombCase> {};

// Only the size checks produce this text, and they run on the header, before
// any pixels are decoded; a decoder allocating first would fail with another
// message or not at all. The memory counts what the decoder itself keeps:
// 4 bytes a pixel decoded straight into the editor's pixels (PCX), 5 for a
// gray JPEG (its byte and the editor's copy), 8 when the decoder does not
// tell before decoding (GIF, WebP, a BMP that Qt does not size), 12 for a
// 16-bit PNG, 16 for GraphicsMagick.
TEST_P(DeclaredSize, IsCheckedBeforeDecoding) {
    const BombCase& c = GetParam();
    const QString path = Written(QStringLiteral("declared"), c.header);
    const PictureLoad load = LoadPicture(path);
    const QString limit = QStringLiteral("more than the 1000 MB this editor allows for a picture");
    switch (c.refusedBy) {
        case BombCase::OurCheck:
            ExpectRefusal(load, path,
                          QStringLiteral("the picture is %1 x %2 pixels and needs %3 MB to decode, ")
                                  .arg(c.width)
                                  .arg(c.height)
                                  .arg(c.megabytes) +
                              limit);
            break;
        case BombCase::MagickLimit:
            ExpectRefusal(load, path, QStringLiteral("the picture needs ") + limit);
            break;
        case BombCase::Accepted:
            // The size passes; the file is then refused for its missing pixels.
            ExpectRefusal(load, path, QString());
            EXPECT_FALSE(load.error.contains(limit)) << load.error.toStdString();
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bombs, DeclaredSize,
    ::testing::Values(
        BombCase{"pcx_900_megapixels", PcxDeclaring(30000, 30000), 30000, 30000, BombCase::OurCheck, 3600},
        BombCase{"pcx_wide_and_flat", PcxDeclaring(65534, 6200), 65534, 6200, BombCase::OurCheck, 1626},
        BombCase{"pcx_one_row_over_the_limit", PcxDeclaring(15625, 16001), 15625, 16001, BombCase::OurCheck, 1001},
        BombCase{"pcx_at_the_limit", PcxDeclaring(15625, 16000), 15625, 16000, BombCase::Accepted},
        BombCase{"gif_at_the_largest_size", GifDeclaring(65535, 65535), 65535, 65535, BombCase::OurCheck, 34359},
        BombCase{"gif_one_row_over_the_limit", GifDeclaring(12500, 10001), 12500, 10001, BombCase::OurCheck, 1001},
        BombCase{"bmp_900_megapixels", BmpDeclaring(30000, 30000, BmpHeader::Info), 30000, 30000,
                 BombCase::OurCheck, 7200},
        BombCase{"bmp_rows_from_the_top", BmpDeclaring(20000, 20000, BmpHeader::TopDown), 20000, 20000,
                 BombCase::OurCheck, 3200},
        BombCase{"bmp_os2_header", BmpDeclaring(65535, 65535, BmpHeader::Core), 65535, 65535, BombCase::OurCheck,
                 34359},
        BombCase{"jpeg_gray_400_megapixels", GrayJpegDeclaring(20000, 20000), 20000, 20000, BombCase::OurCheck,
                 2000},
        BombCase{"jpeg_at_the_largest_size", GrayJpegDeclaring(65500, 65500), 65500, 65500, BombCase::OurCheck,
                 21452},
        BombCase{"webp_at_the_largest_size", WebpDeclaring(16384, 16384), 16384, 16384, BombCase::OurCheck, 2148},
        BombCase{"png_16_bits_100_megapixels", PngDeclaring(10000, 10000, 16), 10000, 10000, BombCase::OurCheck,
                 1200},
        BombCase{"png_16_bits_400_megapixels", PngDeclaring(20000, 20000, 16), 20000, 20000, BombCase::OurCheck,
                 4800},
        BombCase{"xwd_900_megapixels", XwdDeclaring(30000, 30000), 30000, 30000, BombCase::OurCheck, 14400},
        BombCase{"sun_raster_900_megapixels", SunRasterDeclaring(30000, 30000), 30000, 30000,
                 BombCase::MagickLimit}),
    [](const auto& info) { return std::string(info.param.label); });

// Of a file of several pictures only the first is read: its later frames are
// never decoded, so a file whose second frame is cut short still opens, with
// the first frame's pixels (reading them all would fail on the cut, and take
// as long as all the frames).
TEST_F(PictureFiles, ReadsOnlyTheFirstPictureOfAFileOfSeveral) {
    const QImage first = PatternOf(40, 30, SixColours());
    const QImage second = PatternOf(40, 30, EgaColours());
    for (const QString& format : {QStringLiteral("miff"), QStringLiteral("dcx")}) {
        const QString firstPpm = Path(QStringLiteral("first.ppm")), secondPpm = Path(QStringLiteral("second.ppm"));
        ASSERT_TRUE(first.save(firstPpm, "PPM") && second.save(secondPpm, "PPM"));
        const QString alone = Path(QStringLiteral("alone.") + format), frames = Path(QStringLiteral("frames.") + format);
        ASSERT_EQ(GmConvert({firstPpm, alone}), QString());
        ASSERT_EQ(GmConvert({firstPpm, secondPpm, secondPpm, frames}), QString());
        const QByteArray whole = ReadFile(frames);
        const qsizetype firstFrame = ReadFile(alone).size();
        ASSERT_GT(whole.size(), 2 * firstFrame) << format.toStdString();

        const PictureLoad load = LoadPicture(frames);
        ASSERT_TRUE(load.ok()) << load.error.toStdString();
        EXPECT_TRUE(SamePixels(load.image, first)) << format.toStdString();

        const QString cut = Written(QStringLiteral("cut.") + format, whole.left(firstFrame + (whole.size() - firstFrame) / 4));
        const PictureLoad cutLoad = LoadPicture(cut);
        ASSERT_TRUE(cutLoad.ok()) << format.toStdString() << ": " << cutLoad.error.toStdString();
        EXPECT_TRUE(SamePixels(cutLoad.image, first)) << format.toStdString();
    }
}

// ---- The picture the editor holds, and its name ----

TEST_F(PictureFiles, PictureHoldsTheImageAndItsFullPathInItsOwnCase) {
    const QImage source = PatternOf(21, 9, SixColours());
    const QString path = Converted(source, QStringLiteral("MixedCase.Gif"), {});
    Picture picture;
    ASSERT_TRUE(picture.Load(path).ok());
    EXPECT_TRUE(SamePixels(picture.Image(), source));
    EXPECT_EQ(picture.Size(), QSize(21, 9));
    EXPECT_EQ(picture.ImageName(), QDir(Path({})).absoluteFilePath(QStringLiteral("MixedCase.Gif")));
}

TEST_F(PictureFiles, PictureNamesARelativePathInFull) {
    const QString path = Converted(PatternOf(5, 5, SixColours()), QStringLiteral("Here.bmp"), {});
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(path).absolutePath()));
    Picture picture;
    const bool loaded = picture.Load(QStringLiteral("Here.bmp")).ok();
    const QString name = picture.ImageName();
    QDir::setCurrent(before);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(name, QFileInfo(path).absoluteFilePath());
}

TEST_F(PictureFiles, PictureNameIsFileNotFoundOnceTheFileVanished) {
    const QString path = Converted(PatternOf(21, 9, SixColours()), QStringLiteral("gone.bmp"), {});
    Picture picture;
    EXPECT_EQ(picture.ImageName(), QStringLiteral("file not found"));  // nothing loaded yet
    ASSERT_TRUE(picture.Load(path).ok());
    ASSERT_EQ(picture.ImageName(), QFileInfo(path).absoluteFilePath());
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(picture.ImageName(), QStringLiteral("file not found"));
    EXPECT_EQ(picture.Size(), QSize(21, 9));  // the pixels stay
}

TEST_F(PictureFiles, PictureKeepsItsContentWhenALoadFails) {
    const QImage source = PatternOf(21, 9, SixColours());
    const QString good = Converted(source, QStringLiteral("good.gif"), {});
    const QString bad = Written(QStringLiteral("bad.gif"), "GIF89a and then nothing useful");
    Picture picture;
    ASSERT_TRUE(picture.Load(good).ok());
    const PictureLoad failed = picture.Load(bad);
    ExpectRefusal(failed, bad, QString());
    EXPECT_TRUE(SamePixels(picture.Image(), source));
    EXPECT_EQ(picture.ImageName(), QFileInfo(good).absoluteFilePath());
}

// Start-up calls this with argv[0]; a second call must leave the decoder working.
// Memory that runs out while a picture is read ends the load with a message,
// and the picture held so far stays. The load runs in a child process whose
// address space is limited to 256 MB, on an X window dump of 4 x 4 pixels
// padded to 400 MB (a sparse file: its bytes take no room on the disk),
// which GraphicsMagick's reader needs in memory as a whole.
TEST_F(PictureFiles, RunningOutOfMemoryEndsTheLoadWithAMessage) {
#ifdef QUORVEL_SANITIZED
    GTEST_SKIP() << "a limit on the address space does not work under AddressSanitizer";
#else
    const QImage source = PatternOf(21, 9, SixColours());
    const QString good = Converted(source, QStringLiteral("good.gif"), {});
    const QString huge = Written(QStringLiteral("huge.xwd"), XwdDeclaring(4, 4));
    ASSERT_TRUE(QFile(huge).resize(400LL << 20));
    int toParent[2];
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(toParent[0]);
        Picture picture;
        const bool first = picture.Load(good).ok();
        const rlimit limit{256u << 20, 256u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        const PictureLoad load = picture.Load(huge);
        const bool kept = SamePixels(picture.Image(), source);
        const QByteArray report = QByteArray(first && kept ? "kept " : "lost ") + load.error.toUtf8();
        [[maybe_unused]] const ssize_t written = ::write(toParent[1], report.constData(), size_t(report.size()));
        ::_exit(0);
    }
    ::close(toParent[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(toParent[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    ::close(toParent[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;
    EXPECT_EQ(QString::fromUtf8(report),
              QStringLiteral("kept Cannot read picture %1: there is not enough memory to open it")
                  .arg(QFileInfo(huge).absoluteFilePath()));
#endif
}

TEST_F(PictureFiles, DecoderSetUpMayBeRepeated) {
    InitializePictureDecoders("picture_test");
    InitializePictureDecoders(nullptr);
    const QString path = Written(QStringLiteral("after-setup.pcx"), EncodePcx(9, 4, EgaColours(), 4, 1));
    const PictureLoad load = LoadPicture(path);
    ASSERT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_TRUE(SamePixels(load.image, PatternOf(9, 4, EgaColours())));
}

}  // namespace
}  // namespace quorvel
