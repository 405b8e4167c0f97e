#include "platform/qt_picture_reader.h"

#include "platform/picture.h"

#include <QImageReader>
#include <QIODevice>

namespace quorvel::picture_detail {

namespace {

// Qt's own guard against huge allocations, as a second line behind the size
// check: room for the largest accepted picture at 8 bytes a pixel (Qt decodes
// 16-bit PNGs to 64-bit pixels).
int AllocationLimitMegabytes() {
    constexpr qint64 bytes = kMaxPicturePixels * 8;
    return static_cast<int>((bytes + (1 << 20) - 1) >> 20);
}

}  // namespace

bool QtRecognisesPicture(QIODevice& device) {
    return !QImageReader::imageFormat(&device).isEmpty();
}

DecodedPicture ReadWithQt(QIODevice& device) {
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // Pixels as stored: HotSpot coordinates count the file's own pixels.
    reader.setAutoTransform(false);
    reader.setAllocationLimit(AllocationLimitMegabytes());

    const QSize declared = reader.size();
    if (declared.isValid()) {
        if (auto refused = OversizeReason(declared.width(), declared.height())) return DecodedPicture::Failure(*refused);
    }
    QImage image;
    if (!reader.read(&image)) return DecodedPicture::Failure(reader.errorString());
    return OpaqueResult(std::move(image));
}

}  // namespace quorvel::picture_detail
