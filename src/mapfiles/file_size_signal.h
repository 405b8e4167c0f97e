// A file size limit (a shell's `ulimit -f`) as an ordinary write error.
//
// Past the limit the system sends SIGXFSZ, whose default ends the process at
// once: a save would leave its work files behind, or a file written in place
// cut at the limit. While the signal is ignored the write fails with EFBIG
// instead, and the save gives the old content back like on a full disk.
#pragma once

#include <csignal>

namespace quorvel {

// Ignores SIGXFSZ from its construction to its destruction, where nothing else
// handles it: a handler the program installed itself is left alone. Nested and
// concurrent scopes share one change of the disposition, which the last scope
// to end undoes, so that programs started afterwards get the signal as usual.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored();
    ~FileSizeSignalIgnored();
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;
};

}  // namespace quorvel
