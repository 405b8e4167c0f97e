// Read-only, block-wise access to the bytes of a file, with 64-bit positions.
//
// The file is opened for reading only, so read-only files are searched and read
// like any other. Two buffers are kept: the scan block, handed out as a view for
// sequential scanning, and a small peek window for the look-ahead of a match
// that runs past the scan block, so peeking never invalidates the scan view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace quorvel {

// Opens the file for reading when it is a regular file, filling `st`; -1 with
// the reason in `reason` otherwise. A FIFO, a device or a folder is refused at
// once, without being waited on: "not a regular file (a FIFO)".
int OpenRegularFile(const std::string& fileName, struct stat& st, std::string& reason);

// "not a regular file (a FIFO)" for a file that exists and is not a regular
// file; nothing otherwise. Looks without opening the file.
std::optional<std::string> WhyNotRegularFile(const std::string& fileName);

// Why the file cannot be read as a map or a page, by the same rules; nothing
// when it can.
std::optional<std::string> WhyUnreadable(const std::string& fileName);

inline constexpr std::size_t kScanBlockBytes = 256 * 1024;

class FileBytes {
public:
    // Opens the file; check IsOpen(). `blockBytes` is the size of the scan block
    // (small values exercise the block edges in tests); a smaller file gets
    // buffers of its own size.
    explicit FileBytes(const std::string& fileName, std::size_t blockBytes = kScanBlockBytes);
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The file's size when it was opened (it may grow while it is read).
    std::int64_t OpenedSize() const { return openedSize_; }
    // Set when opening or a read failed: "<file>: <reason>".
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // The bytes from `from` to the end of the block that holds it; empty at the
    // end of the file, for a negative position, or after a read error. The view
    // stays valid until the next BlockAt call.
    std::string_view BlockAt(std::int64_t from);

    // The byte at `pos`; false at or beyond the end of the file.
    bool At(std::int64_t pos, unsigned char& byte) {
        if (pos >= scanStart_ && pos - scanStart_ < static_cast<std::int64_t>(scanLen_)) {
            byte = static_cast<unsigned char>(scan_.bytes[static_cast<std::size_t>(pos - scanStart_)]);
            return true;
        }
        return PeekAt(pos, byte);
    }

private:
    bool PeekAt(std::int64_t pos, unsigned char& byte);
    // Buffers are left uninitialised: the file's bytes fill them.
    struct Buffer {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        void Reserve(std::size_t n) {
            bytes.reset(new char[n]);
            capacity = n;
        }
    };

    // Fills `buf` from `pos`; the number of bytes read (0 at the end or on error).
    std::size_t ReadAt(std::int64_t pos, Buffer& buf);
    void Fail(int err);

    std::string fileName_;
    int fd_ = -1;
    std::int64_t openedSize_ = 0;
    std::string error_;
    Buffer scan_;
    std::int64_t scanStart_ = 0;
    std::size_t scanLen_ = 0;
    Buffer peek_;
    std::int64_t peekStart_ = 0;
    std::size_t peekLen_ = 0;
};

}  // namespace quorvel
