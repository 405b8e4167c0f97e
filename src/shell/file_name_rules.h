// What a name typed into the Save Map As dialog stands for on this system: a
// name of the folder the dialog shows, or a path with "/" (absolute, or
// relative to that folder). Any name the file system takes is taken, however
// long (up to the system's limits), with blanks and with several full stops;
// what cannot be a file to write gets the reason, for the user.
//
// Standard C++ and POSIX only: the dialog asks, the rule looks at the disk.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

struct SaveNameCheck {
    std::string path;      // the file to write, a full path; empty when refused
    std::string refusal;   // why the name cannot be used; empty when it can

    bool ok() const { return refusal.empty(); }
};

// `folder` is the absolute path of the folder the dialog shows; `typed` the
// text of its name box (UTF-8). The path is cleaned of "." and ".." steps and
// of repeated "/".
SaveNameCheck CheckSaveName(std::string_view folder, std::string_view typed);

// A name with "*" or "?" is a pattern for the file list, as in every file
// dialog, not the name of a file to write.
bool IsFilePattern(std::string_view typed);

// Where a pattern points: the folder it names (the shown folder when it names
// none) and the mask for the file list; the folder is empty when the one it
// names is not there (then `refusal` says so).
struct PatternTarget {
    std::string folder;
    std::string mask;
    std::string refusal;
};
PatternTarget ResolvePattern(std::string_view folder, std::string_view typed);

}  // namespace quorvel
