#include "platform/picture_decoding.h"

#include "platform/picture.h"

#include <QFile>
#include <QPainter>

namespace quorvel::picture_detail {

FileBytes ReadRemainingBytes(QFile& file) {
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {QByteArray(), file.errorString()};
    return {std::move(bytes), {}};
}

std::optional<QString> OversizeReason(qint64 width, qint64 height) {
    // Each factor is checked alone first, so the product cannot overflow.
    if (width > kMaxPicturePixels || height > kMaxPicturePixels || width * height > kMaxPicturePixels) {
        return QStringLiteral("the picture is %1 x %2 pixels, more than the %3 pixels this editor opens")
            .arg(width)
            .arg(height)
            .arg(kMaxPicturePixels);
    }
    return std::nullopt;
}

QString OverLimitReason() {
    return QStringLiteral("the picture has more than the %1 pixels this editor opens").arg(kMaxPicturePixels);
}

QString OutOfMemoryReason(QSize size) {
    return QStringLiteral("there is not enough memory for a picture of %1 x %2 pixels").arg(size.width()).arg(size.height());
}

QImage ToOpaqueRgb32(QImage image) {
    if (image.isNull()) return image;
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull()) return opaque;
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

DecodedPicture OpaqueResult(QImage image) {
    const QSize size = image.size();
    QImage opaque = ToOpaqueRgb32(std::move(image));
    if (opaque.isNull()) return DecodedPicture::Failure(OutOfMemoryReason(size));
    return {std::move(opaque), {}};
}

}  // namespace quorvel::picture_detail
