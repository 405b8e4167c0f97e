// GraphicsMagick, used for the raster formats neither Qt nor our PCX decoder reads. Pictures are
// always decoded from bytes we read ourselves (never from a file name, which
// GraphicsMagick would parse for "[...]" frame selections and format prefixes).
#pragma once

#include "platform/picture_decoding.h"

#include <QByteArray>
#include <string>

namespace quorvel::picture_detail {

// Sets GraphicsMagick up, once per process, without its crash-signal
// handlers. Later calls do nothing; the decoders below call it themselves.
void InitializeMagickOnce(const char* argv0);

// What decoding takes a pixel with GraphicsMagick: its own pixels (8 bytes a
// pixel in the usual 16-bit build), the copy into a QImage, and the opaque copy
// of a transparent picture.
qint64 MagickBytesPerPixel();

// The declared size of the picture in `bytes`, read by GraphicsMagick without
// decoding its pixels; `reason` tells why when it cannot be read.
struct MagickPing {
    qint64 width = 0;
    qint64 height = 0;
    QString reason;  // empty on success
};
MagickPing PingWithMagick(const QByteArray& bytes, const std::string& format);

// Decodes `bytes`, which must turn out to hold a picture in `format` (a
// GraphicsMagick format name such as "PCX"). Any exception, warnings included,
// is a failure: a truncated file raises one. The bytes are taken over and let
// go once GraphicsMagick has its own copy, so that a large file is not held
// twice while its pixels are decoded.
DecodedPicture DecodeWithMagick(QByteArray bytes, const std::string& format);

}  // namespace quorvel::picture_detail
