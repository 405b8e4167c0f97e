/*
 * Keeps one block of the device's bytes in memory and hands them out from there, reading the next
 * block only when the current one is used up.
 */
#include "platform/pcx_byte_stream.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace quorvel::picture_detail {

// At least one byte, because a block of none would make each read return 0 and look like the end.
PcxByteStream::PcxByteStream(QIODevice& device, qsizetype blockBytes)
    : device_(device), block_(size_t(std::max<qsizetype>(blockBytes, 1))) {
    next_ = end_ = block_.data();
}

bool PcxByteStream::Refill() {
    if (!readError_.isEmpty()) return false;
    // Counted before the pointers are reset, since Consumed() adds the old block's length.
    blockStart_ += end_ - block_.data();
    next_ = end_ = block_.data();
    const qint64 got = device_.read(reinterpret_cast<char*>(block_.data()), qint64(block_.size()));
    if (got < 0) {
        readError_ = device_.errorString();
        return false;
    }
    end_ = block_.data() + got;
    return got > 0;
}

qsizetype PcxByteStream::Read(unsigned char* out, qsizetype count) {
    qsizetype copied = 0;
    while (copied < count) {
        if (next_ == end_ && !Refill()) break;
        const qsizetype take = std::min<qsizetype>(count - copied, end_ - next_);
        std::memcpy(out + copied, next_, size_t(take));
        next_ += take;
        copied += take;
    }
    return copied;
}

}  // namespace quorvel::picture_detail
