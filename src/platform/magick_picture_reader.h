// Raster formats that neither Qt nor our PCX reader handle (SGI, Sun raster,
// Photoshop, XWD and the like), decoded by GraphicsMagick.
#pragma once

#include "platform/picture_decoding.h"

class QFile;

namespace quorvel::picture_detail {

// Decodes the file open for reading when GraphicsMagick recognises its content
// as one of the raster formats it decodes in-process; refuses it before
// decoding when decoding what it declares would take more than
// kMaxPictureBytes. Only the first picture of a file of several is read.
DecodedPicture ReadWithMagick(QFile& file);

}  // namespace quorvel::picture_detail
