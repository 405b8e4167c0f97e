#include "mapfiles/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

namespace quorvel {

namespace {

FileResult WriteFailure(const std::string& fileName, const std::string& reason) {
    return FileResult::Failure("Cannot write \"" + fileName + "\": " + reason);
}

std::string SystemReason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The file a name stands for: a symbolic link is followed to the file it names
// (which need not exist yet), so that the link stays a link. Nothing when the
// links go round in a circle or cannot be read.
struct Resolved {
    std::string path;
    int error = 0;
};

Resolved FollowLinks(const std::string& fileName) {
    std::string path = fileName;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat entry {};
        if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return {path};
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return {{}, errno};
        target.resize(static_cast<std::size_t>(length));
        path = !target.empty() && target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return {{}, ELOOP};
}

// The new file has the creator's owner and a mode from the umask. Put back exactly what the target had, so that a read-only page stays
// read-only and a page of another owner or group stays theirs. The owner comes
// first: changing it clears the set-user-ID and set-group-ID bits.
void KeepAttributesOf(const struct stat& target, int newFile) {
    bool ownerKept = true;
    struct stat now {};
    if (::fstat(newFile, &now) == 0 && (now.st_uid != target.st_uid || now.st_gid != target.st_gid)) {
        // Only possible with the rights to do so; the content matters more than
        // the owner, so a refusal does not stop the save.
        ownerKept = ::fchown(newFile, target.st_uid, target.st_gid) == 0;
    }
    // Set-ID bits on a file that now belongs to someone else are not carried over.
    ::fchmod(newFile, target.st_mode & (ownerKept ? 07777 : 0777));
}

// A new file of a name nobody can guess, created only if no entry of that name
// exists (so no planted link is followed), beside the target. The name is short
// whatever the target's length, so a file of the longest name a folder takes is
// replaced as any other. Unless it took the target's place, it goes again.
class TemporaryFile {
public:
    explicit TemporaryFile(int folder) : folder_(folder) {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device random;
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = ".quorvel-";
            for (int i = 0; i < 8; ++i) name_ += kLetters[pick(random)];
            fd_ = ::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        error_ = fd_ < 0 ? errno : 0;
        onDisk_ = fd_ >= 0;
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (onDisk_) ::unlinkat(folder_, name_.c_str(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }

    bool Write(std::string_view piece) {
        while (!piece.empty()) {
            const ssize_t written = ::write(fd_, piece.data(), piece.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return Fail(written < 0 ? errno : ENOSPC);
            piece.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    // The content on the disk, then the file in the target's place in one step.
    bool CommitAs(const std::string& name) {
        if (::fsync(fd_) != 0) return Fail(errno);
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) return Fail(errno);
        if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return Fail(errno);
        onDisk_ = false;
        return true;
    }

private:
    bool Fail(int error) {
        error_ = error;
        return false;
    }

    int folder_;
    std::string name_;
    int fd_ = -1;
    int error_ = 0;
    bool onDisk_ = false;
};

class FolderHandle {
public:
    explicit FolderHandle(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), error_(fd_ < 0 ? errno : 0) {}
    ~FolderHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int fd() const { return fd_; }
    int error() const { return error_; }

private:
    int fd_;
    int error_;
};

}  // namespace

FileResult ReplaceFileContent(const std::string& fileName, const std::vector<std::string_view>& pieces) {
    const Resolved resolved = FollowLinks(fileName);
    if (resolved.error != 0) return WriteFailure(fileName, SystemReason(resolved.error));
    const std::string& path = resolved.path;

    struct stat target {};
    const bool targetExists = ::stat(path.c_str(), &target) == 0;
    // A device or a FIFO would be swapped for a plain file, which is never what
    // the user meant, and a folder is no file to write.
    if (targetExists && S_ISDIR(target.st_mode)) return WriteFailure(fileName, "it is a folder");
    if (targetExists && !S_ISREG(target.st_mode)) return WriteFailure(fileName, "not a regular file");
    // Replacing the entry would need only the folder's permission; a file the
    // user may not write to is not written, whatever its folder allows.
    if (targetExists && ::access(path.c_str(), W_OK) != 0) return WriteFailure(fileName, SystemReason(errno));

    const FolderHandle folder(FolderOf(path));
    if (folder.fd() < 0) return WriteFailure(fileName, SystemReason(folder.error()));
    TemporaryFile file(folder.fd());
    if (file.fd() < 0) return WriteFailure(fileName, SystemReason(file.error()));
    for (std::string_view piece : pieces) {
        if (!file.Write(piece)) return WriteFailure(fileName, SystemReason(file.error()));
    }
    if (targetExists) KeepAttributesOf(target, file.fd());
    if (!file.CommitAs(NameOf(path))) return WriteFailure(fileName, SystemReason(file.error()));
    return FileResult::Success();
}

std::string LinesText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    // The 2 counts CR LF, so the reserve is exact.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace quorvel
