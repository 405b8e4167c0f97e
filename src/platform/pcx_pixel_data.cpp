#include "platform/pcx_pixel_data.h"

#include <algorithm>
#include <cstring>

namespace quorvel::picture_detail {

namespace {

// A byte with both top bits set counts how often (0 to 63 times) the next
// byte repeats; any other byte stands for itself.
constexpr int kRunMarker = 0xC0;
constexpr int kRunCountMask = 0x3F;

}  // namespace

bool PcxPixelData::Fill(unsigned char* out, qsizetype count) {
    if (!runLengthEncoded_) return bytes_.Read(out, count) == count;
    return FillFromRuns(out, count);
}

bool PcxPixelData::FillFromRuns(unsigned char* out, qsizetype count) {
    unsigned char* const end = out + count;
    while (out < end) {
        if (runLeft_ > 0) {
            const qsizetype take = std::min<qsizetype>(runLeft_, end - out);
            std::memset(out, runValue_, size_t(take));
            out += take;
            runLeft_ -= take;
            continue;
        }
        const int byte = bytes_.Next();
        if (byte < 0) return false;
        if ((byte & kRunMarker) != kRunMarker) {
            *out++ = static_cast<unsigned char>(byte);
            continue;
        }
        runValue_ = bytes_.Next();
        if (runValue_ < 0) return false;
        runLeft_ = byte & kRunCountMask;  // a count of 0 repeats nothing
    }
    return true;
}

}  // namespace quorvel::picture_detail
