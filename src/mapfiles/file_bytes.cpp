#include "mapfiles/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorvel {

namespace {

// The peek window starts a little before the byte asked for, so that the
// restart one byte after a failed candidate finds its bytes still in memory.
constexpr std::size_t kPeekBytes = 16 * 1024;
constexpr std::int64_t kPeekBack = 4 * 1024;

}  // namespace

FileBytes::FileBytes(const std::string& fileName, std::size_t blockBytes) : fileName_(fileName) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; such files
    // are refused below, and for regular files the flag changes nothing.
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        Fail(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        Fail(errno);
    } else if (S_ISDIR(st.st_mode)) {
        Fail(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        error_ = fileName_ + ": not a regular file";
    }
    if (Failed()) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // A file that grows while it is read is read in further blocks.
    const auto sizeOrMore = static_cast<std::size_t>(st.st_size) + 1;
    scan_.Reserve(std::max<std::size_t>(1, std::min(blockBytes, sizeOrMore)));
    peek_.Reserve(std::min(kPeekBytes, sizeOrMore));
}

FileBytes::~FileBytes() {
    if (fd_ >= 0) ::close(fd_);
}

void FileBytes::Fail(int err) {
    if (error_.empty()) error_ = fileName_ + ": " + std::strerror(err);
}

std::size_t FileBytes::ReadAt(std::int64_t pos, Buffer& buf) {
    if (fd_ < 0 || pos < 0 || Failed()) return 0;
    std::size_t got = 0;
    while (got < buf.capacity) {
        const ssize_t n = ::pread(fd_, buf.bytes.get() + got, buf.capacity - got,
                                  static_cast<off_t>(pos) + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
            return 0;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::string_view FileBytes::BlockAt(std::int64_t from) {
    if (from < 0) return {};
    const bool inBlock = from >= scanStart_ && from - scanStart_ < static_cast<std::int64_t>(scanLen_);
    if (!inBlock) {
        scanStart_ = from;
        scanLen_ = ReadAt(from, scan_);
        if (scanLen_ == 0) return {};
    }
    const std::size_t offset = static_cast<std::size_t>(from - scanStart_);
    return std::string_view(scan_.bytes.get() + offset, scanLen_ - offset);
}

bool FileBytes::PeekAt(std::int64_t pos, unsigned char& byte) {
    if (pos < 0) return false;
    const bool inPeek = pos >= peekStart_ && pos - peekStart_ < static_cast<std::int64_t>(peekLen_);
    if (!inPeek) {
        // The window keeps `pos` inside it even when it is small.
        const std::int64_t back = std::min(kPeekBack, static_cast<std::int64_t>(peek_.capacity / 2));
        peekStart_ = pos > back ? pos - back : 0;
        peekLen_ = ReadAt(peekStart_, peek_);
        if (pos - peekStart_ >= static_cast<std::int64_t>(peekLen_)) return false;
    }
    byte = static_cast<unsigned char>(peek_.bytes[static_cast<std::size_t>(pos - peekStart_)]);
    return true;
}

}  // namespace quorvel
