// PCX pictures (1 bit in 1 to 4 planes, 2, 4 and 8 bits with a palette, 24 and
// 32 bits), decoded by our own decoder straight into the picture's rows.
#pragma once

#include "platform/picture_decoding.h"

class QFile;

namespace quorvel::picture_detail {

// Decodes the PCX file open for reading at its start, refusing it before any
// pixel memory is allocated when its header declares more than
// kMaxPicturePixels (its pixels go straight into the editor's) or the file is too short for what it declares. The file
// is read in blocks: only the picture itself grows with its size.
DecodedPicture ReadPcx(QFile& file);

}  // namespace quorvel::picture_detail
