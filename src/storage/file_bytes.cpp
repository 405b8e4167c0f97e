#include "storage/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/ui_text.h"

namespace quorvel {

namespace {

// The peek window starts a little before the byte asked for, so that the
// restart one byte after a failed candidate finds its bytes still in memory.
constexpr std::size_t kPeekBytes = 16 * 1024;
constexpr std::int64_t kPeekBack = 4 * 1024;

// What a file that is not a regular file is, one whole phrase for each kind.
std::string NotRegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return QUORVEL_TR("Storage", "not a regular file (a folder)");
    if (S_ISFIFO(mode)) return QUORVEL_TR("Storage", "not a regular file (a FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QUORVEL_TR("Storage", "not a regular file (a device)");
    if (S_ISSOCK(mode)) return QUORVEL_TR("Storage", "not a regular file (a socket)");
    return QUORVEL_TR("Storage", "not a regular file (not a file of data)");
}

}  // namespace

int OpenRegularFile(const std::string& fileName, struct stat& st, std::string& reason) {
    // The kind is looked at before the file is opened, since opening a device
    // may do something of its own; O_NONBLOCK and the second look, at the file
    // actually opened, keep a FIFO put in its place meanwhile from making the
    // open wait for a writer.
    if (::stat(fileName.c_str(), &st) != 0) {
        reason = std::strerror(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = NotRegularFile(st.st_mode);
        return -1;
    }
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = NotRegularFile(st.st_mode);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

std::optional<std::string> WhyNotRegularFile(const std::string& fileName) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
    return NotRegularFile(st.st_mode);
}

std::optional<std::string> WhyUnreadable(const std::string& fileName) {
    struct stat st {};
    std::string reason;
    const int fd = OpenRegularFile(fileName, st, reason);
    if (fd < 0) return reason;
    ::close(fd);
    return std::nullopt;
}

FileBytes::FileBytes(const std::string& fileName, std::size_t blockBytes) : fileName_(fileName) {
    struct stat st {};
    std::string reason;
    fd_ = OpenRegularFile(fileName, st, reason);
    if (fd_ < 0) {
        error_ = fileName_ + ": " + reason;
        return;
    }
    openedSize_ = static_cast<std::int64_t>(st.st_size);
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
