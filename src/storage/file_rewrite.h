// Rewriting one file so that nothing is lost: not by a full disk, not by a
// crash right after the save, not by another writer at the same time.
//
// A FileRewrite opens the file (once symbolic links are followed) and takes an
// advisory lock on it (flock) that it holds until it is destroyed, so that
// writers that lock take turns. It can read the file's bytes, and later puts
// new bytes in its place:
// - normally a new file, uniquely named beside the target, is written, checked
//   at every step, synced, given the target's owner, group, extended
//   attributes (ACLs among them) and mode, and renamed over the target; the
//   folder is synced after the rename;
// - a file with more than one hard link is written in place instead, so that
//   every name keeps seeing the same file; a copy of its old bytes is kept
//   beside it until the new ones are on disk, and the old bytes are written
//   back when the new ones cannot all be written. So is a file whose owner,
//   group or attributes a new file could not take on (another user's file, or
//   one of a shared group), so that it stays as it was.
// A file size limit (ulimit -f) is a write error like a full disk, not the
// end of the program.
// Just before the replacement the file is checked to be the one that was
// opened, with the size and modification time it had then; a file that another
// program changed, replaced, removed or created meanwhile is left alone and the
// caller told so.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_result.h"

namespace quorvel {

// Another Quorvel may hold a file's lock for as long as one save takes; one
// that holds it far longer is stuck, and the user is told rather than kept
// waiting.
inline constexpr std::chrono::milliseconds kLockWait{20000};

class FileRewrite {
public:
    explicit FileRewrite(std::string fileName, std::chrono::milliseconds lockWait = kLockWait);
    ~FileRewrite();
    FileRewrite(const FileRewrite&) = delete;
    FileRewrite& operator=(const FileRewrite&) = delete;

    // Opens and locks the file when it exists; a missing file is no failure
    // (Exists() then says so). Refuses folders, devices and FIFOs.
    FileResult Open();
    bool Exists() const { return fd_ >= 0; }

    // Reads the whole of the opened file; Bytes() then holds it.
    FileResult Read();
    const std::string& Bytes() const { return bytes_; }

    // Open() and Read() of a file that must exist.
    FileResult OpenAndRead();

    // Puts `pieces`, one after another, in the file's place. The pieces may be
    // views into Bytes(). On any failure the file is left as it was and the
    // message names the file and the reason.
    FileResult Replace(const std::vector<std::string_view>& pieces);

private:
    FileResult Failure(const std::string& reason) const;
    FileResult FolderFailure(const std::string& pattern, int err) const;
    FileResult CheckUnchanged() const;
    FileResult LockedTooLong();
    FileResult ReplaceByRename(const std::vector<std::string_view>& pieces);
    FileResult ReplaceInPlace(const std::vector<std::string_view>& pieces, const std::string& why);
    FileResult WriteInPlaceKeepingCopy(const std::vector<std::string_view>& pieces);
    FileResult StickyFolderFailure(int err) const;
    bool InFolderWithStickyBit() const;
    void RunHookOnce();
    FileResult KeepCopyOfOldBytes(std::string& copyPath) const;
    int WriteInPlace(const std::vector<std::string_view>& pieces, off_t size) const;
    FileResult PutNewFileInPlace(const std::string& newFile, const std::vector<std::string_view>& pieces);
    int SyncFolderError() const;
    FileResult SyncFolder() const;

    std::string fileName_;  // as the caller named it, for messages
    std::chrono::milliseconds lockWait_;
    std::string path_;      // the file itself, symbolic links followed
    std::string folder_;
    int fd_ = -1;
    bool readable_ = false;
    bool read_ = false;
    bool hookRun_ = false;
    struct stat opened_ {};
    std::string bytes_;
};

// For tests: runs in every replacement once the new bytes are ready, while the
// lock is held and just before the file is checked and replaced, with the name
// the caller gave. An empty function removes it.
using BeforeReplaceHook = std::function<void(const std::string& fileName)>;
void SetBeforeReplaceHookForTesting(BeforeReplaceHook hook);

}  // namespace quorvel
