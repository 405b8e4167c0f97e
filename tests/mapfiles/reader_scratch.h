// A private scratch folder for the reader, search and detection tests, removed
// with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace quorvel::testing {

class ReaderScratch {
public:
    ReaderScratch() {
        std::string templ = ::testing::TempDir() + "quorvel-reader-XXXXXX";
        if (::mkdtemp(templ.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        folder_ = templ;
    }
    ~ReaderScratch() {
        std::error_code ec;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(folder_, ec);
    }
    ReaderScratch(const ReaderScratch&) = delete;
    ReaderScratch& operator=(const ReaderScratch&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = folder_ / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        EXPECT_TRUE(out.good()) << path;
        return path.string();
    }

private:
    std::filesystem::path folder_;
};

// Runs `check` in a child process that cannot write to files it does not own:
// as root, the child first becomes the user nobody (file modes do not stop
// root). Returns the child's exit status: 0 when `check` returned true.
inline int RunWithoutWriteRights(const std::function<bool()>& check) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that the user nobody may read but nobody may write: mode 0444 in a
// folder that others may enter.
inline std::string WriteReadOnlyFile(ReaderScratch& scratch, const std::string& name, const std::string& bytes) {
    const std::string path = scratch.Write(name, bytes);
    ::chmod(scratch.Folder().c_str(), 0755);
    ::chmod(path.c_str(), 0444);
    return path;
}

}  // namespace quorvel::testing
