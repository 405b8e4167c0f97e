// The scans of a JPEG counted before it is decoded, and a JPEG of more scans
// than any real picture refused at once, with a message naming the file.
#include "platform/jpeg_scans.h"
#include "platform/picture.h"
#include "platform/picture_fixtures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace quorvel {
namespace {

using namespace quorvel::testing;
using picture_detail::CountJpegScans;
using picture_detail::kMaxJpegScans;

class JpegScans : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A 64 x 48 JPEG that gm writes with `options`.
    QByteArray Jpeg(const QString& name, const QStringList& options) {
        const QString input = Path(name + QStringLiteral(".ppm"));
        EXPECT_TRUE(BlockPatternOf(64, 48, SixColours()).save(input, "PPM"));
        const QString output = Path(name);
        const QString complaint = GmConvert(QStringList{input} + options + QStringList{output});
        EXPECT_TRUE(complaint.isEmpty()) << complaint.toStdString();
        return ReadFile(output);
    }
    QByteArray Progressive() { return Jpeg(QStringLiteral("progressive.jpg"), {"-interlace", "Line"}); }

    // The file with its last scan (header and data) repeated until it has
    // `scans` scans in all, as a hostile file repeats them.
    static QByteArray WithScans(const QByteArray& jpeg, std::size_t scans) {
        const qsizetype last = jpeg.lastIndexOf(QByteArray::fromHex("ffda"));
        const qsizetype end = jpeg.lastIndexOf(QByteArray::fromHex("ffd9"));
        const QByteArray scan = jpeg.mid(last, end - last);
        QByteArray out = jpeg.left(end);
        for (std::size_t n = CountJpegScans(jpeg); n < scans; ++n) out += scan;
        return out + jpeg.mid(end);
    }

    QTemporaryDir dir_;
};

TEST_F(JpegScans, CountsTheScansOfBaselineAndProgressiveFiles) {
    EXPECT_EQ(CountJpegScans(Jpeg(QStringLiteral("baseline.jpg"), {})), 1u);
    // libjpeg's progressive script for colour.
    const QByteArray progressive = Progressive();
    EXPECT_EQ(CountJpegScans(progressive), 10u);
    EXPECT_EQ(CountJpegScans(WithScans(progressive, 2000), 2000), 2000u);
    // The walk ends one past the limit it is given.
    EXPECT_EQ(CountJpegScans(WithScans(progressive, 2000)), kMaxJpegScans + 1);
    // Not a JPEG, or cut short: no scans, and no reading past the end.
    EXPECT_EQ(CountJpegScans(QByteArray("GIF89a")), 0u);
    EXPECT_EQ(CountJpegScans(progressive.left(3)), 0u);
    EXPECT_LE(CountJpegScans(progressive.left(progressive.size() / 2)), 10u);
    // Every cut of the file, and the file with every byte turned into a marker
    // start: the walk stays within the bytes (the sanitizers watch) and counts
    // no more scans than there are start-of-scan codes.
    for (qsizetype n = 0; n <= progressive.size(); ++n) EXPECT_LE(CountJpegScans(progressive.left(n)), 10u) << n;
    for (qsizetype i = 2; i < progressive.size(); ++i) {
        QByteArray damaged = progressive;
        damaged[i] = '\xff';
        EXPECT_LE(CountJpegScans(damaged), std::size_t(damaged.count(QByteArray::fromHex("ffda")))) << i;
    }
}

// A start-of-scan code inside a segment (here a comment) is the segment's
// data, not a scan.
TEST_F(JpegScans, SegmentsAreSkippedByTheirLength) {
    const QByteArray baseline = Jpeg(QStringLiteral("baseline.jpg"), {});
    QByteArray comment = QByteArray::fromHex("fffe0010") + QByteArray::fromHex("ffda") + QByteArray(12, '\xff');
    const QByteArray withComment = baseline.left(2) + comment + baseline.mid(2);
    EXPECT_EQ(CountJpegScans(withComment), 1u);
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("comment.jpg")), withComment));
    EXPECT_TRUE(LoadPicture(Path(QStringLiteral("comment.jpg"))).ok());
}

TEST_F(JpegScans, AFileOfMoreScansThanTheLimitIsRefusedWithItsName) {
    const QByteArray progressive = Progressive();
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("at-limit.jpg")), WithScans(progressive, kMaxJpegScans)));
    const PictureLoad atLimit = LoadPicture(Path(QStringLiteral("at-limit.jpg")));
    EXPECT_TRUE(atLimit.ok()) << atLimit.error.toStdString();

    ASSERT_TRUE(WriteFile(Path(QStringLiteral("scans.jpg")), WithScans(progressive, 10000)));
    const PictureLoad refused = LoadPicture(Path(QStringLiteral("scans.jpg")));
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains(Path(QStringLiteral("scans.jpg")))) << refused.error.toStdString();
    EXPECT_TRUE(refused.error.contains(QStringLiteral("more than %1 scans").arg(kMaxJpegScans)))
        << refused.error.toStdString();
}

}  // namespace
}  // namespace quorvel
