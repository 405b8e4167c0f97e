#include "storage/file_rewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <utility>

#include "storage/file_bytes.h"
#include "storage/file_metadata.h"
#include "storage/file_size_signal.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

constexpr auto kLockPoll = std::chrono::milliseconds(5);
constexpr int kMaxLinkDepth = 40;
// The work file's name is the target's name with a suffix; a long name is cut
// so that the work file's name stays within what file systems take.
constexpr std::size_t kMaxNameStem = 200;

BeforeReplaceHook& Hook() {
    static BeforeReplaceHook hook;
    return hook;
}

std::string Reason(int err) { return std::strerror(err); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder as the user can find it: its full path where it has one.
std::string ShownFolder(const std::string& folder) {
    char resolved[PATH_MAX];
    return ::realpath(folder.c_str(), resolved) != nullptr ? std::string(resolved) : folder;
}

// The file a name stands for: symbolic links are followed, also a link to a
// file that does not exist yet, which the save then creates.
bool FollowLinks(std::string& path, int& err) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return true;
            err = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode)) return true;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            err = errno;
            return false;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    err = ELOOP;
    return false;
}

std::string ChangedMeanwhile() {
    return QUORVEL_TR("Storage",
                      "another program changed it while it was being saved; nothing was written, so that program's "
                      "change is kept");
}
std::string CreatedMeanwhile() {
    return QUORVEL_TR("Storage",
                      "another program created it while it was being saved; nothing was written, so that program's "
                      "file is kept");
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool SameContentStamp(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// All of `bytes` written from `offset`; 0, or the system's error.
int WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return 0;
}

int WritePieces(int fd, const std::vector<std::string_view>& pieces) {
    off_t offset = 0;
    for (std::string_view piece : pieces) {
        if (const int err = WriteAllAt(fd, piece, offset); err != 0) return err;
        offset += static_cast<off_t>(piece.size());
    }
    return 0;
}

off_t TotalSize(const std::vector<std::string_view>& pieces) {
    off_t total = 0;
    for (std::string_view piece : pieces) total += static_cast<off_t>(piece.size());
    return total;
}

// A file system that cannot sync a file says so with EINVAL; there is then
// nothing more that could be done for it.
int Sync(int fd) { return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno; }

// Linux reports write-back errors of some file systems only at the close; the
// descriptor is gone even when the close is interrupted.
int Close(int fd) { return ::close(fd) == 0 || errno == EINTR ? 0 : errno; }

// A new, uniquely named file beside `path`, created exclusively so that no
// existing file or link of that name is ever followed or reused.
struct WorkFile {
    std::string path;
    int fd = -1;
    int err = 0;
};

WorkFile CreateBeside(const std::string& path, const std::string& suffix, mode_t mode) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    const std::string folder = FolderOf(path);
    const std::string stem = NameOf(path).substr(0, kMaxNameStem);
    WorkFile work;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string unique(8, 'x');
        for (char& c : unique) c = kLetters[pick(random)];
        work.path = folder + "/." + stem + suffix + unique;
        work.fd = ::open(work.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (work.fd >= 0) return work;
        if (errno != EEXIST) break;
    }
    work.err = errno;
    return work;
}

// Puts the new file under the name of one that did not exist when the save
// began, never over one that another program created meanwhile. A file system
// that cannot refuse the replacement itself gets a hard link instead, and one
// without hard links a rename after a last look, which leaves only a moment
// in which another program's new file could be replaced.
int RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

void SetBeforeReplaceHookForTesting(BeforeReplaceHook hook) { Hook() = std::move(hook); }

FileRewrite::FileRewrite(std::string fileName, std::chrono::milliseconds lockWait)
    : fileName_(std::move(fileName)), lockWait_(lockWait) {}

FileRewrite::~FileRewrite() {
    if (fd_ >= 0) ::close(fd_);  // also ends the lock
}

FileResult FileRewrite::Failure(const std::string& reason) const {
    FileResult result = FileResult::Failure(
        FilledText(QUORVEL_TR("Storage", "Cannot write \"%1\": %2"), {fileName_, reason}));
    result.reason = reason;
    return result;
}

FileResult FileRewrite::FolderFailure(const std::string& pattern, int err) const {
    return Failure(FilledText(pattern, {Quoted(ShownFolder(folder_)), Reason(err)}));
}

FileResult FileRewrite::Open() {
    path_ = fileName_;
    if (int err = 0; !FollowLinks(path_, err)) return Failure(Reason(err));
    folder_ = FolderOf(path_);
    const auto deadline = std::chrono::steady_clock::now() + lockWait_;
    for (;;) {
        // Only a regular file is opened: opening a device may already do
        // something, and a FIFO would be swapped for a plain file.
        struct stat st {};
        if (::stat(path_.c_str(), &st) != 0) return errno == ENOENT ? FileResult::Success() : Failure(Reason(errno));
        if (S_ISDIR(st.st_mode)) return Failure(Reason(EISDIR));
        if (const auto why = WhyNotRegularFile(path_)) return Failure(*why);

        // Writing in place needs the file open for writing; a file one may
        // write but not read can still be replaced as a whole.
        const int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        fd_ = ::open(path_.c_str(), O_RDWR | flags);
        readable_ = fd_ >= 0;
        if (fd_ < 0 && errno == EACCES) fd_ = ::open(path_.c_str(), O_WRONLY | flags);
        if (fd_ < 0) return errno == ENOENT ? FileResult::Success() : Failure(Reason(errno));

        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            // A file system without locks leaves the check before the
            // replacement as the only guard.
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            if (std::chrono::steady_clock::now() > deadline) return LockedTooLong();
            std::this_thread::sleep_for(kLockPoll);
        }
        // The writer that held the lock may have replaced the file meanwhile:
        // the lock is then on a file that no longer has the name, and the new
        // one is opened and locked in its turn.
        struct stat locked {};
        struct stat named {};
        if (::fstat(fd_, &locked) != 0) return Failure(Reason(errno));
        // A FIFO or device put in the file's place after the first look.
        if (!S_ISREG(locked.st_mode)) return Failure(QUORVEL_TR("Storage", "not a regular file"));
        if (::stat(path_.c_str(), &named) == 0 && SameFile(locked, named)) {
            opened_ = locked;
            return FileResult::Success();
        }
        ::close(fd_);
        fd_ = -1;
        if (std::chrono::steady_clock::now() > deadline) return LockedTooLong();
    }
}

FileResult FileRewrite::LockedTooLong() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    const auto seconds = std::chrono::duration<double>(lockWait_).count();
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", seconds);
    return Failure(FilledText(
        QUORVEL_TR("Storage", "another program has kept it locked for %1 seconds; nothing was written"), {shown}));
}

FileResult FileRewrite::Read() {
    const auto failure = [this](int err) {
        return FileResult::Failure(
            FilledText(QUORVEL_TR("Storage", "Cannot read \"%1\": %2"), {fileName_, Reason(err)}), Reason(err));
    };
    if (fd_ < 0) return failure(ENOENT);
    if (!readable_) return failure(EACCES);
    // The size is only a hint (one byte more, to see the end at once): a file
    // that grows meanwhile is read to its end, and then refused as changed.
    constexpr std::size_t kReadBlock = 1 << 20;
    bytes_.assign(static_cast<std::size_t>(opened_.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes_.size()) bytes_.resize(filled + kReadBlock);
        const ssize_t got = ::pread(fd_, bytes_.data() + filled, bytes_.size() - filled, static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int err = errno;
            bytes_.clear();
            return failure(err);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes_.resize(filled);
    read_ = true;
    return FileResult::Success();
}

FileResult FileRewrite::OpenAndRead() {
    if (FileResult opened = Open(); !opened.ok) return opened;
    return Read();
}

FileResult FileRewrite::CheckUnchanged() const {
    struct stat named {};
    const bool namedExists = ::stat(path_.c_str(), &named) == 0;
    if (!namedExists && errno != ENOENT) return Failure(Reason(errno));
    if (fd_ < 0) return namedExists ? Failure(CreatedMeanwhile()) : FileResult::Success();
    struct stat now {};
    if (::fstat(fd_, &now) != 0) return Failure(Reason(errno));
    if (!namedExists || !SameFile(named, opened_) || !SameContentStamp(now, opened_)) return Failure(ChangedMeanwhile());
    return FileResult::Success();
}

FileResult FileRewrite::Replace(const std::vector<std::string_view>& pieces) {
    // Past a file size limit the write fails like on a full disk instead of
    // ending the program halfway.
    const FileSizeSignalIgnored sizeLimitIsAnError;
    hookRun_ = false;
    if (fd_ >= 0 && opened_.st_nlink > 1) return ReplaceInPlace(pieces, {});
    return ReplaceByRename(pieces);
}

void FileRewrite::RunHookOnce() {
    if (hookRun_ || !Hook()) return;
    hookRun_ = true;
    Hook()(fileName_);
}

bool FileRewrite::InFolderWithStickyBit() const {
    struct stat folder {};
    return ::stat(folder_.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0;
}

FileResult FileRewrite::ReplaceByRename(const std::vector<std::string_view>& pieces) {
    // A new file gets the usual mode (the umask applies); a replacement starts
    // private and takes the target's mode before it gets its name.
    WorkFile work = CreateBeside(path_, ".new-", fd_ >= 0 ? 0600 : 0666);
    if (work.fd < 0) return FolderFailure(QUORVEL_TR("Storage", "its folder %1 does not accept a new file: %2"), work.err);
    // What a replacement of a file that cannot be read loses: the save goes
    // on, and says so.
    std::string lostAsAWhole;
    int err = WritePieces(work.fd, pieces);
    if (err == 0 && fd_ >= 0) {
        // A new file that cannot be what the old one was (another owner's, a
        // shared group's, with attributes only its owner may set) would take
        // that from it; the file is then written where it is, which keeps all.
        // One that cannot be read cannot be written in place safely, since
        // its old bytes could not be kept, and is replaced as before.
        const std::string lost = KeepMetadataOf(fd_, opened_, work.fd);
        if (!lost.empty() && readable_) {
            ::close(work.fd);
            ::unlink(work.path.c_str());
            return ReplaceInPlace(
                pieces, FilledText(QUORVEL_TR("Storage", "a new file in its place could not keep %1"), {lost}));
        }
        lostAsAWhole = lost;
    }
    if (err == 0) err = Sync(work.fd);
    if (const int closed = Close(work.fd); err == 0) err = closed;
    if (err != 0) {
        ::unlink(work.path.c_str());
        return Failure(Reason(err));
    }
    if (FileResult placed = PutNewFileInPlace(work.path, pieces); !placed.ok) return placed;
    FileResult done = SyncFolder();
    if (done.ok && !lostAsAWhole.empty()) {
        done.warning = FilledText(QUORVEL_TR("Storage",
                                             "%1 is saved, but as a new file that could not keep %2: the file "
                                             "cannot be read, so it could not be written in place, which keeps them"),
                                  {Quoted(path_), lostAsAWhole});
    }
    return done;
}

// The new file is gone again after any failure.
FileResult FileRewrite::PutNewFileInPlace(const std::string& newFile, const std::vector<std::string_view>& pieces) {
    const auto dropNewFile = [&newFile] { ::unlink(newFile.c_str()); };
    RunHookOnce();
    if (FileResult same = CheckUnchanged(); !same.ok) {
        dropNewFile();
        return same;
    }
    if (fd_ < 0) {
        const int err = RenameWithoutReplacing(newFile, path_);
        if (err != 0) dropNewFile();
        if (err == EEXIST) return Failure(CreatedMeanwhile());
        return err == 0 ? FileResult::Success() : Failure(Reason(err));
    }
    if (::rename(newFile.c_str(), path_.c_str()) == 0) return FileResult::Success();
    const int err = errno;
    dropNewFile();
    // In a sticky folder only a file's owner (or the folder's) may replace it;
    // written in place, the file keeps its name and owner.
    if ((err == EPERM || err == EACCES) && InFolderWithStickyBit()) {
        if (readable_) return ReplaceInPlace(pieces,
                                  QUORVEL_TR("Storage", "its folder is sticky, where only the owner may replace it"));
        return StickyFolderFailure(err);
    }
    return Failure(Reason(err));
}

int FileRewrite::SyncFolderError() const {
    // Without the folder's own sync a crash could bring back the old entry of
    // the name. A folder one may write but not open gives no way to sync it.
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    const int err = Sync(folder);
    ::close(folder);
    return err;
}

FileResult FileRewrite::SyncFolder() const {
    const int err = SyncFolderError();
    if (err == 0) return FileResult::Success();
    return Failure(FilledText(
        QUORVEL_TR("Storage", "the new content is in place, but its folder %1 could not be written to disk: %2"),
        {Quoted(ShownFolder(folder_)), Reason(err)}));
}

// Every name of a file with several hard links must go on seeing the new
// content, so the file is written where it is rather than replaced. Its old
// bytes are first kept in a file beside it, so that a crash halfway leaves
// them on disk, and written back when the new ones cannot all be written.
FileResult FileRewrite::ReplaceInPlace(const std::vector<std::string_view>& pieces, const std::string& why) {
    FileResult result = WriteInPlaceKeepingCopy(pieces);
    // Saying why the file was written in place explains a failure that a
    // replacement by a new file would not have met.
    if (!result.ok && !why.empty()) {
        result = Failure(FilledText(
            QUORVEL_TR("Storage", "%1; it was being written in place rather than replaced, since %2"),
            {result.reason, why}));
    }
    return result;
}

FileResult FileRewrite::StickyFolderFailure(int err) const {
    return Failure(FilledText(QUORVEL_TR("Storage",
                                         "its folder %1 is sticky, so only the file's owner (or the folder's) may "
                                         "replace it there, and it cannot be written in place since it cannot be "
                                         "read: %2"),
                              {Quoted(ShownFolder(folder_)), Reason(err)}));
}

FileResult FileRewrite::WriteInPlaceKeepingCopy(const std::vector<std::string_view>& pieces) {
    if (!read_) {
        if (FileResult read = Read(); !read.ok) return read;
    }
    std::string copy;
    if (FileResult kept = KeepCopyOfOldBytes(copy); !kept.ok) return kept;
    const auto dropCopy = [&copy] { ::unlink(copy.c_str()); };

    RunHookOnce();
    if (FileResult same = CheckUnchanged(); !same.ok) {
        dropCopy();
        return same;
    }
    // Room for the new content is taken first where the file system can: a
    // full disk is then found before a single byte of the file has changed.
    const off_t newSize = TotalSize(pieces);
    if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0 && errno != EOPNOTSUPP && errno != ENOSYS &&
        errno != EINVAL) {
        const int err = errno;
        dropCopy();
        return Failure(Reason(err));
    }
    const int err = WriteInPlace(pieces, newSize);
    if (err == 0) {
        dropCopy();
        SyncFolderError();  // the new content is on disk already; this only settles the copy's removal
        return FileResult::Success();
    }
    // The old content fitted before, so it goes back in.
    if (WriteInPlace({bytes_}, static_cast<off_t>(bytes_.size())) == 0) {
        dropCopy();
        return Failure(FilledText(QUORVEL_TR("Storage", "%1; it was given back its old content"), {Reason(err)}));
    }
    return Failure(FilledText(QUORVEL_TR("Storage", "%1; its old content could not be put back and is kept in %2"),
                              {Reason(err), Quoted(copy)}));
}

// The old bytes in a new file beside the target, on disk with its name, so
// that a crash while the target is rewritten leaves them.
FileResult FileRewrite::KeepCopyOfOldBytes(std::string& copyPath) const {
    WorkFile copy = CreateBeside(path_, ".old-", 0600);
    if (copy.fd < 0) {
        return FolderFailure(QUORVEL_TR("Storage",
                                        "its folder %1 does not accept the copy of the old content that is kept "
                                        "while a file with several hard links is written in place: %2"),
                             copy.err);
    }
    int err = WriteAllAt(copy.fd, bytes_, 0);
    if (err == 0) err = Sync(copy.fd);
    if (const int closed = Close(copy.fd); err == 0) err = closed;
    if (err == 0) err = SyncFolderError();
    if (err != 0) {
        ::unlink(copy.path.c_str());
        return Failure(FilledText(
            QUORVEL_TR("Storage", "the copy of its old content could not be written beside it: %1"), {Reason(err)}));
    }
    copyPath = copy.path;
    return FileResult::Success();
}

int FileRewrite::WriteInPlace(const std::vector<std::string_view>& pieces, off_t size) const {
    int err = WritePieces(fd_, pieces);
    if (err == 0 && ::ftruncate(fd_, size) != 0) err = errno;
    if (err == 0) err = Sync(fd_);
    return err;
}

}  // namespace quorvel
