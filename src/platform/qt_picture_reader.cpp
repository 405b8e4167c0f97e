#include "platform/qt_picture_reader.h"

#include "platform/jpeg_scans.h"
#include "platform/picture.h"

#include <QImageReader>
#include <QIODevice>

#include <cstdlib>
#include <limits>

namespace quorvel::picture_detail {

namespace {

// Qt's own guard against huge allocations, as a second line behind the size
// check: no single image of the decoding may pass the editor's limit.
int AllocationLimitMegabytes() {
    constexpr qint64 mebibyte = 1 << 20;
    return static_cast<int>((kMaxPictureBytes + mebibyte - 1) / mebibyte);
}

qint64 LittleEndian(const QByteArray& bytes, int at, int size) {
    qint64 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// The size a BMP header declares. Qt's BMP reader answers no size at all for a
// header past its own limits, and then fails with a message that does not
// say why; the header is read here so that such a picture is refused for
// its size.
QSize BmpDeclaredSize(QIODevice& device) {
    const QByteArray head = device.peek(26);
    if (head.size() < 26 || !head.startsWith("BM")) return {};
    const qint64 infoSize = LittleEndian(head, 14, 4);
    if (infoSize == 12) return QSize(int(LittleEndian(head, 18, 2)), int(LittleEndian(head, 20, 2)));
    const auto width = qint32(LittleEndian(head, 18, 4));
    const auto height = qint32(LittleEndian(head, 22, 4));  // negative: rows from the top
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min()) return {};
    return QSize(width, std::abs(height));
}

// Why a JPEG is refused for its scans, or nothing. The file is read whole
// from its start to count them, and the device is put back where the decoder
// (which has read the header) goes on.
std::optional<QString> TooManyScansReason(QIODevice& device) {
    if (device.isSequential()) return std::nullopt;
    const qint64 resume = device.pos();
    if (!device.seek(0)) return device.errorString();
    const std::size_t scans = CountJpegScans(device.readAll());
    if (!device.seek(resume)) return device.errorString();
    if (scans <= kMaxJpegScans) return std::nullopt;
    return QStringLiteral("the JPEG picture has more than %1 scans, more than this editor decodes (real pictures have "
                          "fewer than 30; each scan is decoded over the whole picture)")
        .arg(kMaxJpegScans);
}

}  // namespace

bool QtRecognisesPicture(QIODevice& device) {
    return !QImageReader::imageFormat(&device).isEmpty();
}

DecodedPicture ReadWithQt(QIODevice& device) {
    const QSize bmpSize = BmpDeclaredSize(device);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // Pixels as stored: HotSpot coordinates count the file's own pixels.
    reader.setAutoTransform(false);
    reader.setAllocationLimit(AllocationLimitMegabytes());
    // Only the first picture of a file of several (an animation, pages) is
    // read: QImageReader::read reads one.

    const QSize declared = reader.size().isValid() ? reader.size() : bmpSize;
    if (declared.isValid()) {
        // What the decoder will give, when it says so before decoding; the
        // bytes of 16-bit and many-channel pictures count in full.
        const qint64 perPixel = DecodingBytesPerPixel(reader.imageFormat());
        if (auto refused = OversizeReason(declared.width(), declared.height(), perPixel)) {
            return DecodedPicture::Failure(*refused);
        }
    }
    if (reader.format() == "jpeg") {
        if (auto refused = TooManyScansReason(device)) return DecodedPicture::Failure(*refused);
    }
    QImage image;
    if (!reader.read(&image)) return DecodedPicture::Failure(reader.errorString());
    return OpaqueResult(std::move(image));
}

}  // namespace quorvel::picture_detail
