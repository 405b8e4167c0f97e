#include "platform/pcx_pixel_data.h"

#include <algorithm>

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
    out = ContinueRun(out, end);
    while (out < end) {
        const std::span<const unsigned char> available = bytes_.Available();
        if (available.empty()) return false;
        // Straight from the block, while a run's count and its value are both in it.
        const unsigned char* next = available.data();
        const unsigned char* const last = next + available.size();
        while (out < end && next < last) {
            if ((*next & kRunMarker) != kRunMarker) {
                *out++ = *next++;
                continue;
            }
            if (next + 1 == last) break;
            StartRun(next[0], next[1]);
            next += 2;
            out = ContinueRun(out, end);
        }
        bytes_.Skip(next - available.data());
        if (out < end && next < last) {
            // A run's count ends the block; its value begins the next one.
            const int countByte = *next;
            bytes_.Skip(1);
            const int value = bytes_.Next();
            if (value < 0) return false;
            StartRun(countByte, value);
            out = ContinueRun(out, end);
        }
    }
    return true;
}

void PcxPixelData::StartRun(int countByte, int value) {
    runValue_ = value;
    runLeft_ = countByte & kRunCountMask;  // a count of 0 repeats nothing
}

unsigned char* PcxPixelData::ContinueRun(unsigned char* out, unsigned char* end) {
    const qsizetype take = std::min<qsizetype>(runLeft_, end - out);
    // Most runs are a few bytes long: a call to memset would cost more.
    for (qsizetype i = 0; i < take; ++i) out[i] = static_cast<unsigned char>(runValue_);
    runLeft_ -= take;
    return out + take;
}

}  // namespace quorvel::picture_detail
