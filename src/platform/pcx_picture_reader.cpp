#include "platform/pcx_picture_reader.h"

#include "platform/pcx_decoder.h"
#include "platform/pcx_header.h"

#include <QFile>
#include <QImage>
#include <algorithm>
#include <utility>

namespace quorvel::picture_detail {

namespace {

// The bytes after the header, or -1 when the file cannot tell (a pipe).
qint64 DataBytesAfterHeader(const QFile& file) {
    if (file.isSequential()) return -1;
    return std::max<qint64>(file.size() - kPcxHeaderSize, 0);
}

}  // namespace

DecodedPicture ReadPcx(QFile& file) {
    const QByteArray head = file.read(kPcxHeaderSize);
    if (file.error() != QFileDevice::NoError) return DecodedPicture::Failure(file.errorString());
    const PcxHeaderResult parsed = ParsePcxHeader(head);
    if (!parsed.problem.isEmpty()) return DecodedPicture::Failure(parsed.problem);
    const PcxHeader& header = parsed.header;
    if (auto refused = OversizeReason(header.width, header.height)) return DecodedPicture::Failure(*refused);
    const PcxPlan plan = PlanPcxDecoding(header, DataBytesAfterHeader(file));
    if (!plan.problem.isEmpty()) return DecodedPicture::Failure(plan.problem);

    // Opaque RGB32 from the start: the rows are the picture the editor keeps,
    // with no conversion or second copy afterwards.
    QImage image(int(header.width), int(header.height), QImage::Format_RGB32);
    if (image.isNull()) return DecodedPicture::Failure(OutOfMemoryReason(QSize(int(header.width), int(header.height))));
    const PcxDecoding decoded = DecodePcxPixels(file, plan, {image.bits(), image.bytesPerLine()});
    if (!decoded.problem.isEmpty()) return DecodedPicture::Failure(decoded.problem);
    return {std::move(image), {}};
}

}  // namespace quorvel::picture_detail
