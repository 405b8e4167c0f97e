// A private scratch folder for the writer tests, with helpers to put files in
// it, read them back byte for byte and take a picture of the whole folder.
#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "storage/file_result.h"
#include "support/byte_files.h"

namespace quorvel::testing {

namespace fs = std::filesystem;

inline unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0xFFFFu;
}

// What a folder holds: for each entry its kind, mode, link target or bytes.
using FolderPicture = std::map<std::string, std::string>;

inline FolderPicture PictureOf(const fs::path& folder) {
    FolderPicture picture;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + ":" +
                           std::to_string(st.st_gid) + " ";
        if (S_ISLNK(st.st_mode)) {
            what += "-> " + fs::read_symlink(e.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            what += ReadBytes(e.path());
        }
        picture[name] = what;
    }
    return picture;
}

class ScratchFolder {
public:
    ScratchFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/quorvel-writer-XXXXXX";
        if (::mkdtemp(templ.data()) != nullptr) path_ = templ;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // Give back the rights a test took away, so that everything can go.
        for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored)) ::chmod(it->path().c_str(), 0700);
        }
        ::chmod(path_.c_str(), 0700);
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// A test with a scratch folder of its own.
class ScratchFolderTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::string Path(const std::string& name) const { return (folder / name).string(); }
};

// A page whose one map, "nav", is empty.
inline const std::string kPageWithEmptyNavMap =
    "<html>\r\n<body>\r\n<map name=\"nav\">\r\n</map>\r\n</body>\r\n</html>\r\n";

// A FileResult handed back from a child process, with a note of what the child
// saw (for files that only the child can see).
struct ChildResult {
    bool ran = false;         // the work ran under the restriction and reported back
    bool restricted = true;   // false: the system would not let the child take on the restriction
    FileResult result;
    std::string note;
};

// Runs `work` in a child process after `restrict` (run in the child) has
// succeeded, and hands its result and note back. For restrictions that must
// not touch the test process itself: another user, a file size limit, a file
// system of the child's own.
inline ChildResult RunInChildWithNote(const std::function<bool()>& restrict,
                                      const std::function<FileResult(std::string& note)>& work) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (!restrict()) ::_exit(77);
        std::string note;
        const FileResult r = work(note);
        const std::string reply = std::string(r.ok ? "1" : "0") + r.message + '\0' + note;
        [[maybe_unused]] auto n = ::write(pipeFds[1], reply.data(), reply.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string reply;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, std::size_t(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return {false, false, {}, {}};
    const std::size_t split = reply.find('\0');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || split == std::string::npos || split == 0) return {};
    const std::string message = reply.substr(1, split - 1);
    return {true, true, reply[0] == '1' ? FileResult::Success() : FileResult::Failure(message), reply.substr(split + 1)};
}

inline ChildResult RunInChild(const std::function<bool()>& restrict, const std::function<FileResult()>& work) {
    return RunInChildWithNote(restrict, [&work](std::string&) { return work(); });
}

// A file size limit in the child makes every write past it fail, as a full
// disk does (with "File too large" instead of "No space left on device").
inline std::function<bool()> FileSizeLimit(rlim_t bytes) {
    return [bytes] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
}

inline constexpr uid_t kNobody = 65534;

// File modes bind everyone but the superuser; as the superuser, the saving runs
// as the unprivileged user "nobody" in a child so that the modes count.
inline ChildResult RunWhereModesCount(const std::function<FileResult()>& work) {
    if (::geteuid() != 0) return {true, true, work(), {}};
    return RunInChild(
        [] { return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0; }, work);
}

}  // namespace quorvel::testing
