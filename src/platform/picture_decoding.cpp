/*
 * Supplies the steps picture readers share: reading the rest of a file, judging a declared size
 * against the memory limit, wording refusals, and turning a decoded image into the editor's opaque
 * pixels. Failures travel as reason strings, where an empty one means success.
 */
#include "platform/picture_decoding.h"


#include <QFile>
#include <QPainter>
#include <cmath>

namespace quorvel::picture_detail {

FileBytes ReadRemainingBytes(QFile& file) {
    QByteArray bytes = file.readAll();
    // A failed read can still hand back part of the file, so the error decides and the partial
    // bytes are dropped.
    if (file.error() != QFileDevice::NoError) return {QByteArray(), file.errorString()};
    return {std::move(bytes), {}};
}

namespace {

// Megabytes (10^6 bytes), rounded up, as the messages give them; a real
// number, since the bytes a header declares may not fit in 64 bits.
qint64 Megabytes(double bytes) { return qint64(std::ceil(bytes / 1e6)); }

}  // namespace

// `bytesPerPixel` divides the limit, so it must not be zero. At the default of 4 the limit is
// 250,000,000 pixels: 20000 x 12500 passes, 20000 x 12501 is refused.
std::optional<QString> OversizeReason(qint64 width, qint64 height, qint64 bytesPerPixel) {
    // Each factor is checked alone first, so that the products cannot overflow.
    const bool withinLimit = width <= kMaxPictureBytes && height <= kMaxPictureBytes &&
                             width * height <= kMaxPictureBytes / bytesPerPixel;
    if (withinLimit) return std::nullopt;
    return QStringLiteral("the picture is %1 x %2 pixels and needs %3 MB to decode, more than the %4 MB this editor "
                          "allows for a picture")
        .arg(width)
        .arg(height)
        .arg(Megabytes(double(width) * double(height) * double(bytesPerPixel)))
        .arg(Megabytes(double(kMaxPictureBytes)));
}

QString OverLimitReason() {
    return QStringLiteral("the picture needs more than the %1 MB this editor allows for a picture")
        .arg(Megabytes(double(kMaxPictureBytes)));
}

qint64 DecodingBytesPerPixel(QImage::Format format) {
    if (format == QImage::Format_Invalid) format = QImage::Format_ARGB32;
    // Rounds bits up to whole bytes: ARGB32 costs 4 + 4 = 8 with the editor's copy, RGB32 just its
    // own 4.
    const qint64 own = (QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
    return format == QImage::Format_RGB32 ? own : own + kEditorBytesPerPixel;
}

QString OutOfMemoryReason(QSize size) {
    return QStringLiteral("there is not enough memory for a picture of %1 x %2 pixels").arg(size.width()).arg(size.height());
}

QImage ToOpaqueRgb32(QImage image) {
    if (image.isNull()) return image;
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull()) return opaque;
    // A new QImage holds uninitialised pixels, so the white must be laid down before the picture
    // is blended over it.
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

DecodedPicture OpaqueResult(QImage image) {
    // Taken before the move, because the failure message still needs the size afterwards.
    const QSize size = image.size();
    QImage opaque = ToOpaqueRgb32(std::move(image));
    if (opaque.isNull()) return DecodedPicture::Failure(OutOfMemoryReason(size));
    return {std::move(opaque), {}};
}

}  // namespace quorvel::picture_detail
