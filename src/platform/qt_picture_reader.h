// Pictures in the formats Qt's own image readers know (GIF, JPEG, BMP, PNG and
// those of the installed image format plugins).
#pragma once

#include "platform/picture_decoding.h"

class QIODevice;

namespace quorvel::picture_detail {

// True when one of Qt's readers recognises the content (not the file name).
bool QtRecognisesPicture(QIODevice& device);

// Decodes the picture on an open device; its size is checked against the limit
// from the header before the pixels are decoded.
DecodedPicture ReadWithQt(QIODevice& device);

}  // namespace quorvel::picture_detail
