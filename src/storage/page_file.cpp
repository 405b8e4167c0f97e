/*
 * Reads a regular file whole through one descriptor: its kind and size are checked on the open
 * file, then it is read until a read returns nothing. The first problem met is kept as text and
 * skips the steps after it, except closing the descriptor and trimming the buffer.
 */
#include "storage/page_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text/ui_text.h"

namespace quorvel {

namespace {

constexpr std::size_t kReadBlock = 1 << 20;

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& fileName, std::string& content,
                                         const SizeRefusal& refuseSize) {
    // Without O_NONBLOCK the open itself would wait on a FIFO that has no writer, before fstat
    // could refuse it.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::string(std::strerror(errno));
    struct stat st {};
    std::string problem;
    if (::fstat(fd, &st) != 0) {
        problem = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        problem = std::strerror(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        problem = QUORVEL_TR("Storage", "not a regular file");
    } else if (refuseSize) {
        if (const auto tooLarge = refuseSize(static_cast<std::uint64_t>(st.st_size))) problem = *tooLarge;
    }
    // The size is only a hint (one byte more, to see the end at once): a file
    // that grows meanwhile is read to its end.
    std::size_t filled = 0;
    // A 10-byte file gets an 11-byte buffer: one read can fill 10, the next has one byte of room
    // and returns 0, so no block is added.
    if (problem.empty()) content.assign(static_cast<std::size_t>(st.st_size) + 1, '\0');
    while (problem.empty()) {
        if (filled == content.size()) content.resize(filled + kReadBlock);
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) problem = std::strerror(errno);
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    content.resize(problem.empty() ? filled : 0);
    if (problem.empty()) return std::nullopt;
    return problem;
}

}  // namespace quorvel
