// The bytes of a PCX file after its header, read from the device in blocks:
// the decoder takes them one at a time without holding the whole file.
#pragma once

#include <QString>

#include <span>
#include <vector>

class QIODevice;

namespace quorvel::picture_detail {

inline constexpr qsizetype kPcxReadBlockBytes = 64 * 1024;

class PcxByteStream {
public:
    PcxByteStream(QIODevice& device, qsizetype blockBytes = kPcxReadBlockBytes);

    // The next byte, or -1 once the device has no more (or could not be read).
    int Next() {
        if (next_ == end_ && !Refill()) return -1;
        return *next_++;
    }

    // The bytes read but not handed out yet, reading the next block when there
    // are none; empty at the end of the data. Skip(n) hands n of them out.
    std::span<const unsigned char> Available() {
        if (next_ == end_) Refill();
        return {next_, end_};
    }
    void Skip(qsizetype count) { next_ += count; }

    // Copies up to `count` bytes into `out`; fewer only at the end of the data.
    qsizetype Read(unsigned char* out, qsizetype count);

    // The device's own complaint when reading failed; empty at a plain end.
    const QString& ReadError() const { return readError_; }

    // How many bytes have been handed out so far.
    qint64 Consumed() const { return blockStart_ + (next_ - block_.data()); }

private:
    bool Refill();

    QIODevice& device_;
    std::vector<unsigned char> block_;
    const unsigned char* next_ = nullptr;
    const unsigned char* end_ = nullptr;
    qint64 blockStart_ = 0;  // bytes of the device before the current block
    QString readError_;
};

}  // namespace quorvel::picture_detail
