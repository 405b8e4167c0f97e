// PCX pictures (1, 4, 8 and 24 bits), decoded by GraphicsMagick after we have
// read and checked the header ourselves.
#pragma once

#include "platform/picture_decoding.h"

class QFile;

namespace quorvel::picture_detail {

// Decodes the PCX file open for reading, refusing it before decoding when its
// header declares more than kMaxPicturePixels.
DecodedPicture ReadPcx(QFile& file);

}  // namespace quorvel::picture_detail
