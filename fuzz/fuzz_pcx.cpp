// Decodes arbitrary bytes as a PCX file with the picture layer's own decoder.
// What it decodes must be the picture the plain decoder of pcx_oracle gives
// (same size as the header's, every pixel opaque, the same pixels), in blocks
// of one byte as in blocks of 64 KiB; what it refuses, the oracle must refuse
// too, with a reason worded as the picture layer words them. The size check
// before decoding must never refuse a file that decodes, and must keep the
// decoded data within what the file's bytes can expand to; a decoded file cut
// before its data ends must be refused as truncated.
//
// Input: the file, header first.
#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "platform/pcx_decoder.h"
#include "platform/pcx_oracle.h"

namespace {

using namespace quorvel;
using namespace quorvel::picture_detail;

struct Decoded {
    QString problem;
    std::vector<quint32> pixels;
    qint64 dataBytesUsed = 0;
};

Decoded Decode(const PcxPlan& plan, QByteArray data, qsizetype blockBytes) {
    const qsizetype width = qsizetype(plan.header.width);
    Decoded out;
    out.pixels.resize(size_t(width * plan.header.height));
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    const PcxDecoding decoded =
        DecodePcxPixels(device, plan, {reinterpret_cast<unsigned char*>(out.pixels.data()), width * 4}, blockBytes);
    out.problem = decoded.problem;
    out.dataBytesUsed = decoded.dataBytesUsed;
    return out;
}

void CheckWorded(const QString& reason) {
    fuzzing::Check(reason.startsWith(QLatin1String("the PCX ")) || reason.startsWith(QLatin1String("PCX pictures of ")),
                   "a refusal not worded as the picture layer's");
}

// Run-length encoded data of n bytes expands to at most 63 bytes for every 2.
void CheckWithinTheFilesReach(const PcxHeader& header, qint64 dataBytes) {
    const qint64 decoded = header.height * header.bytesPerLine * header.planes;
    const qint64 reach = header.encoding == 1 ? 63 * (dataBytes / 2) + dataBytes % 2 : dataBytes;
    fuzzing::Check(decoded <= reach, "the size check let through more data than the file can hold");
}

void CheckAgainstOracle(const Decoded& ours, const testing::OraclePicture& oracle, const PcxHeader& header) {
    fuzzing::Check(ours.problem.isEmpty() == oracle.accepted, "the oracle decides otherwise");
    if (!oracle.accepted) {
        CheckWorded(ours.problem);
        return;
    }
    fuzzing::Check(oracle.width == header.width && oracle.height == header.height, "size differs from the header's");
    fuzzing::Check(ours.pixels == oracle.pixels, "pixels differ from the oracle's");
    for (const quint32 pixel : ours.pixels) fuzzing::Check(pixel >> 24 == 0xff, "a pixel not opaque");
    fuzzing::Check(ours.dataBytesUsed == oracle.dataEnd - kPcxHeaderSize, "the data ends elsewhere than the oracle's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const testing::OraclePicture oracle = testing::OraclePcxPixels(file);
    const PcxHeaderResult parsed = ParsePcxHeader(file);
    if (!parsed.problem.isEmpty()) {
        fuzzing::Check(!oracle.accepted, "the oracle decodes what the header parser refuses");
        CheckWorded(parsed.problem);
        return 0;
    }
    const qint64 dataBytes = qint64(size) - kPcxHeaderSize;
    const PcxPlan plan = PlanPcxDecoding(parsed.header, dataBytes);
    if (!plan.problem.isEmpty()) {
        fuzzing::Check(!oracle.accepted, "the size check refuses a file that decodes");
        CheckWorded(plan.problem);
        return 0;
    }
    CheckWithinTheFilesReach(parsed.header, dataBytes);

    const QByteArray pixelData = file.mid(kPcxHeaderSize);
    const Decoded ours = Decode(plan, pixelData, kPcxReadBlockBytes);
    CheckAgainstOracle(ours, oracle, parsed.header);
    const Decoded byteByByte = Decode(plan, pixelData, 1);
    fuzzing::Check(byteByByte.problem == ours.problem && byteByByte.pixels == ours.pixels, "blocks of one byte differ");

    if (ours.problem.isEmpty() && ours.dataBytesUsed > 0) {
        // Without the size check (as for a pipe), the decoding alone must notice.
        const PcxPlan unsized = PlanPcxDecoding(parsed.header, -1);
        const Decoded cut = Decode(unsized, pixelData.left(ours.dataBytesUsed - 1), 3);
        fuzzing::Check(cut.problem.startsWith(QLatin1String("the PCX file is truncated")), "a cut file not refused as truncated");
    }
    return 0;
}
