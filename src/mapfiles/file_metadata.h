// What a file is besides its bytes, carried over to the new file that takes
// its place: its owner and group, its mode bits, and its extended attributes
// (user.* attributes, POSIX ACLs as system.posix_acl_access, security labels).
#pragma once

#include <sys/stat.h>

#include <string>

namespace quorvel {

// Gives the new file `to` the owner, group, extended attributes and mode of
// the file `from`, whose status is `target`, as far as the system allows:
// the owner and group together, or the group alone when the pair is refused.
// Returns what could not be kept ("its owner (user 1001)", "its extended
// attribute "user.x" (Operation not permitted)"), or nothing when all was.
std::string KeepMetadataOf(int from, const struct stat& target, int to);

}  // namespace quorvel
