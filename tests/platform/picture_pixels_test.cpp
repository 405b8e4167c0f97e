// The size of a picture file as the command line reads it: that of the
// picture the editor opens from the same file, in every format, and the
// editor's message for a file it cannot open.
#include "platform/picture_pixels.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/picture.h"
#include "platform/picture_fixtures.h"

namespace quorvel {
namespace {

TEST(PictureSizeTest, EveryFormatHasTheSizeTheEditorOpensItWith) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* format : {"gif", "jpg", "bmp", "png", "pcx", "sgi", "tif"}) {
        const QString path = dir.filePath(QStringLiteral("p.") + QLatin1String(format));
        const QString complaint = testing::GmConvert({"-size", "37x23", "xc:#336699", path});
        ASSERT_TRUE(complaint.isEmpty()) << format << ": " << complaint.toStdString();
        std::string error;
        const auto size = ReadPictureSize(path.toStdString(), error);
        ASSERT_TRUE(size) << format << ": " << error;
        EXPECT_EQ(*size, (PictureSize{37, 23})) << format;
        EXPECT_EQ(LoadPicture(path).image.size(), QSize(37, 23)) << format;
    }
}

TEST(PictureSizeTest, AFileTheEditorCannotOpenIsRefusedWithItsMessage) {
    QTemporaryDir dir;
    const QString truncated = dir.filePath(QStringLiteral("cut.gif"));
    QFile file(truncated);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a");
    file.close();
    for (const QString& path : {truncated, dir.filePath(QStringLiteral("gone.png"))}) {
        std::string error;
        EXPECT_FALSE(ReadPictureSize(path.toStdString(), error));
        EXPECT_EQ(error, LoadPicture(path).error.toStdString());
        EXPECT_EQ(error.rfind("Cannot read picture " + path.toStdString() + ": ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace quorvel
