#include "platform/pcx_picture_reader.h"

#include "platform/magick_decoder.h"
#include "platform/pcx_header.h"

#include <QFile>
#include <utility>

namespace quorvel::picture_detail {

DecodedPicture ReadPcx(QFile& file) {
    const PcxHeaderResult parsed = ParsePcxHeader(file.peek(kPcxHeaderSize));
    if (!parsed.problem.isEmpty()) return DecodedPicture::Failure(parsed.problem);
    if (auto refused = OversizeReason(parsed.header.width, parsed.header.height)) {
        return DecodedPicture::Failure(*refused);
    }
    FileBytes content = ReadRemainingBytes(file);
    if (!content.reason.isEmpty()) return DecodedPicture::Failure(content.reason);
    return DecodeWithMagick(std::move(content.bytes), "PCX");
}

}  // namespace quorvel::picture_detail
