#include "platform/jpeg_scans.h"

namespace quorvel::picture_detail {

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

unsigned char ByteAt(QByteArrayView bytes, qsizetype at) { return static_cast<unsigned char>(bytes[at]); }

// Markers that stand alone, without a length: a stuffed zero inside the
// entropy-coded data, the restart markers, TEM and another SOI.
bool StandsAlone(unsigned char code) {
    return code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7) || code == kStartOfImage;
}

}  // namespace

std::size_t CountJpegScans(QByteArrayView bytes, std::size_t stopAfter) {
    if (bytes.size() < 2 || ByteAt(bytes, 0) != kMarker || ByteAt(bytes, 1) != kStartOfImage) return 0;
    std::size_t scans = 0;
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (ByteAt(bytes, at) != kMarker) {  // entropy-coded data
            ++at;
            continue;
        }
        const unsigned char code = ByteAt(bytes, at + 1);
        if (code == kMarker) {  // a fill byte before the marker
            ++at;
            continue;
        }
        if (code == kEndOfImage) break;
        if (StandsAlone(code)) {
            at += 2;
            continue;
        }
        if (code == kStartOfScan && ++scans > stopAfter) break;
        if (at + 3 >= bytes.size()) break;
        const qsizetype length = (qsizetype(ByteAt(bytes, at + 2)) << 8) | ByteAt(bytes, at + 3);
        at += 2 + (length < 2 ? 2 : length);
    }
    return scans;
}

}  // namespace quorvel::picture_detail
