#include "mapfiles/file_size_signal.h"

#include <mutex>

namespace quorvel {

namespace {

std::mutex& ScopeMutex() {
    static std::mutex mutex;
    return mutex;
}

int scopes = 0;
bool changed = false;  // whether the first scope set SIG_IGN, for the last one to undo

}  // namespace

FileSizeSignalIgnored::FileSizeSignalIgnored() {
    const std::lock_guard<std::mutex> lock(ScopeMutex());
    if (scopes++ > 0) return;
    struct sigaction current {};
    changed = false;
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    changed = ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
}

FileSizeSignalIgnored::~FileSizeSignalIgnored() {
    const std::lock_guard<std::mutex> lock(ScopeMutex());
    if (--scopes > 0 || !changed) return;
    struct sigaction current {};
    // Only our own SIG_IGN is undone, not a handler set meanwhile.
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_IGN) return;
    struct sigaction restore {};
    restore.sa_handler = SIG_DFL;
    sigemptyset(&restore.sa_mask);
    ::sigaction(SIGXFSZ, &restore, nullptr);
    changed = false;
}

}  // namespace quorvel
