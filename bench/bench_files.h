// What the file benchmarks share: a private folder for their inputs, the plain
// sequential read that is their physical limit, and quorvel-map run as a child
// process, as a user runs it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quorvel::bench {

// A private folder under $TMPDIR (else /tmp), named after what it is for and
// removed with everything in it when it goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& purpose) {
        const char* base = std::getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/quorvel-bench-" + purpose + "-XXXXXX";
        if (::mkdtemp(templ.data()) == nullptr) std::abort();
        path_ = templ;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return path_ + "/" + name; }

    // Writes `bytes` as the file `name` and gives its path.
    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::string path = File(name);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

private:
    std::string path_;
};

// The bytes of `file` read once from the start to the end in blocks of
// `block`'s size; their count.
inline std::size_t ReadThrough(const std::string& file, std::vector<char>& block) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    std::size_t total = 0;
    for (ssize_t got; (got = ::read(fd, block.data(), block.size())) > 0;) total += static_cast<std::size_t>(got);
    ::close(fd);
    return total;
}

// One of the child's standard streams opened on a file.
struct Redirection {
    int fd;
    std::string path;
    int flags;
};

// How a child process ended: its exit status (-1 when it did not start or did
// not exit), and the resources it used.
struct ChildEnd {
    int exitStatus = -1;
    rusage usage{};
};

// Runs `program` with `args` and its streams redirected, and waits for it.
inline ChildEnd RunChild(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<Redirection>& redirections) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const Redirection& r : redirections) {
        posix_spawn_file_actions_addopen(&actions, r.fd, r.path.c_str(), r.flags, 0);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ChildEnd end;
    if (spawned != 0) return end;
    int status = 0;
    if (::wait4(child, &status, 0, &end.usage) == child && WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
    return end;
}

}  // namespace quorvel::bench
