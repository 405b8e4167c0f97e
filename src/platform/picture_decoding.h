// Pieces shared by the picture readers: what a reader hands back, the size
// limit against decompression bombs, and the pixel format the editor keeps.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "platform/picture.h"

class QFile;

namespace quorvel::picture_detail {

// The pixels a reader decoded, or why it could not decode them.
struct DecodedPicture {
    QImage image;
    QString reason;  // empty on success

    static DecodedPicture Failure(QString why) { return {QImage(), std::move(why)}; }
};

// The rest of an open file, or why it could not be read.
struct FileBytes {
    QByteArray bytes;
    QString reason;  // empty on success
};
FileBytes ReadRemainingBytes(QFile& file);

// Why a picture of this declared size is refused, or nothing when decoding it
// takes at most kMaxPictureBytes; `bytesPerPixel` is what decoding takes for
// each pixel (the decoder's pixels and the editor's copy). An empty size is not
// refused here; the decoder reports it. Readers ask this before anything of
// that size is allocated. The reason gives the size and the limit.
std::optional<QString> OversizeReason(qint64 width, qint64 height, qint64 bytesPerPixel = kEditorBytesPerPixel);
// The same refusal when only the decoder knows the size it refused.
QString OverLimitReason();

// What decoding takes a pixel when the decoder gives pixels of `format`: their
// own bytes, and the editor's copy unless they are already the editor's
// pixels. Format_Invalid (a decoder that does not tell before it decodes)
// counts as 32 bits with transparency, the most the usual decoders give.
qint64 DecodingBytesPerPixel(QImage::Format format);

// Why a decoded picture of this size could not be kept.
QString OutOfMemoryReason(QSize size);

// The picture as the editor draws on it: Format_RGB32 and opaque. Transparent
// parts are laid over white, as a web page's default background shows them.
// The work goes band by band on the calling thread. Null when there was not
// enough memory.
QImage ToOpaqueRgb32(QImage image);

// DecodedPicture of `image` made opaque, or a failure when there was not
// enough memory for it.
DecodedPicture OpaqueResult(QImage image);

}  // namespace quorvel::picture_detail
