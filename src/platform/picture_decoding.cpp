#include "platform/picture_decoding.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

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

namespace {

// The size of one band of the conversion to the editor's pixels. Over a
// larger image Qt converts and paints on the threads of its pool, as many as
// the image has pixels or rows for, up to one per processor; each thread it
// starts keeps its stack and its memory arena while the editor runs, memory
// that grows with the picture. A band of at most this many pixels and rows Qt
// converts and paints on the calling thread alone.
constexpr int kBandPixels = 1 << 16;
constexpr int kBandRowsAtMost = 32;

int BandRows(int width) { return std::clamp(kBandPixels / std::max(width, 1), 1, kBandRowsAtMost); }

// Rows `top` to `top + count` of `image` as an image of their own over the same
// pixels, with its colours where it has a table of them.
QImage RowsOf(const QImage& image, int top, int count) {
    QImage rows(image.constScanLine(top), image.width(), count, image.bytesPerLine(), image.format());
    if (image.colorCount() > 0) rows.setColorTable(image.colorTable());
    return rows;
}

// The same rows of the editor's picture, to be written in place.
QImage WritableRowsOf(QImage& image, int top, int count) {
    return QImage(image.scanLine(top), image.width(), count, image.bytesPerLine(), image.format());
}

// Transparent parts over white, as a web page's default background shows them.
void LayOverWhite(const QImage& band, QImage& target) {
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.drawImage(0, 0, band);
}

// False when there was no memory for the converted band.
bool ConvertInto(const QImage& band, QImage& target) {
    const QImage converted = band.convertToFormat(QImage::Format_RGB32);
    if (converted.size() != target.size()) return false;
    for (int y = 0; y < converted.height(); ++y) {
        std::memcpy(target.scanLine(y), converted.constScanLine(y), std::size_t(converted.bytesPerLine()));
    }
    return true;
}

}  // namespace

QImage ToOpaqueRgb32(QImage image) {
    if (image.isNull() || image.format() == QImage::Format_RGB32) return image;
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull()) return opaque;
    const bool transparent = image.hasAlphaChannel();
    const int bandRows = BandRows(image.width());
    for (int top = 0; top < image.height(); top += bandRows) {
        const int count = std::min(bandRows, image.height() - top);
        const QImage band = RowsOf(image, top, count);
        QImage target = WritableRowsOf(opaque, top, count);
        if (transparent) {
            LayOverWhite(band, target);
        } else if (!ConvertInto(band, target)) {
            return QImage();
        }
    }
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
