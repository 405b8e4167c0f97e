// Our own PCX decoder's core: the pixel data that follows a parsed header,
// read from a device in blocks and decoded line by line straight into the
// caller's rows. It needs Qt Core only, so that the fuzz build has it too; the
// picture layer (pcx_picture_reader) hands it the rows of a QImage.
#pragma once

#include "platform/pcx_byte_stream.h"
#include "platform/pcx_header.h"
#include "platform/pcx_layout.h"

#include <QString>

class QIODevice;

namespace quorvel::picture_detail {

// What a header allows, settled before anything of the picture's size is
// allocated.
struct PcxPlan {
    PcxHeader header;
    PcxLayout layout;
    QString problem;  // empty when the pixels can be decoded
};

// The layout of a parsed header, and a check that the `dataBytes` after the
// header can hold its pixels at all (-1: not known, as on a pipe): a small file
// declaring a large picture is refused without the picture's memory.
PcxPlan PlanPcxDecoding(const PcxHeader& header, qint64 dataBytes);

// Where the pixels go: header.height rows of header.width 32-bit words
// 0xffRRGGBB (QImage::Format_RGB32's layout), `stride` bytes apart.
struct PcxRows {
    unsigned char* first = nullptr;
    qsizetype stride = 0;
};

struct PcxDecoding {
    QString problem;            // empty on success; the rows are then partly written
    qint64 dataBytesUsed = 0;   // bytes after the header taken by the pixels (and a palette after them)
};

// Decodes the pixel data of a plan without a problem from `device`,
// positioned just after the header. Besides the rows it holds one decoded
// line and one block of `blockBytes` read from the device, whatever the
// picture's size. Every pixel comes out opaque.
PcxDecoding DecodePcxPixels(QIODevice& device, const PcxPlan& plan, PcxRows rows,
                            qsizetype blockBytes = kPcxReadBlockBytes);

}  // namespace quorvel::picture_detail
