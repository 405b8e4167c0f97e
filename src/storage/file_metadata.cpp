#include "storage/file_metadata.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "text/ui_text.h"

namespace quorvel {

namespace {

// The access ACL a new file inherits from its folder's default ACL; the
// replaced file may have had none.
constexpr char kAccessAcl[] = "system.posix_acl_access";

struct Attributes {
    std::vector<std::string> names;
    int err = 0;
};

// A file system without extended attributes has none to keep.
Attributes AttributeNames(int fd) {
    Attributes found;
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            if (errno != ENOTSUP) found.err = errno;
            return found;
        }
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE) continue;  // one was added meanwhile
        if (got < 0) {
            found.err = errno;
            return found;
        }
        list.resize(static_cast<std::size_t>(got));
        for (std::size_t at = 0; at < list.size();) {
            const std::size_t end = list.find('\0', at);
            const std::size_t stop = end == std::string::npos ? list.size() : end;
            if (stop > at) found.names.push_back(list.substr(at, stop - at));
            at = stop + 1;
        }
        return found;
    }
}

// 0, or the system's error.
int CopyAttribute(int from, int to, const std::string& name) {
    for (;;) {
        const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
        if (size < 0) return errno;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::fgetxattr(from, name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE) continue;  // it grew meanwhile
        if (got < 0) return errno;
        return ::fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) == 0 ? 0 : errno;
    }
}

void AddLoss(std::string& lost, const std::string& what) {
    if (!lost.empty()) lost += ", ";
    lost += what;
}

std::string AttributeLoss(const std::string& name, int err) {
    return FilledText(QUORVEL_TR("Storage", "its extended attribute \"%1\" (%2)"), {name, std::strerror(err)});
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    for (const std::string& n : names) {
        if (n == name) return true;
    }
    return false;
}

// The target's attributes on the new file, and none it did not have.
void KeepAttributes(int from, int to, std::string& lost) {
    const Attributes theirs = AttributeNames(from);
    if (theirs.err != 0) {
        AddLoss(lost, FilledText(QUORVEL_TR("Storage", "its extended attributes (%1)"), {std::strerror(theirs.err)}));
        return;
    }
    for (const std::string& name : theirs.names) {
        if (const int err = CopyAttribute(from, to, name); err != 0) AddLoss(lost, AttributeLoss(name, err));
    }
    if (!Contains(theirs.names, kAccessAcl) && Contains(AttributeNames(to).names, kAccessAcl) &&
        ::fremovexattr(to, kAccessAcl) != 0) {
        AddLoss(lost, FilledText(QUORVEL_TR("Storage", "its lack of an ACL (%1)"), {std::strerror(errno)}));
    }
}

}  // namespace

std::string KeepMetadataOf(int from, const struct stat& target, int to) {
    std::string lost;
    struct stat now {};
    if (::fstat(to, &now) != 0) {
        return FilledText(QUORVEL_TR("Storage", "its owner and mode (%1)"), {std::strerror(errno)});
    }
    // The owner comes first: changing it clears the set-user-ID and
    // set-group-ID bits and file capabilities, which are set again afterwards.
    if (now.st_uid != target.st_uid || now.st_gid != target.st_gid) {
        // A member of the file's group who is not its owner may still keep the group.
        if (::fchown(to, target.st_uid, target.st_gid) != 0) ::fchown(to, static_cast<uid_t>(-1), target.st_gid);
        ::fstat(to, &now);
    }
    const bool ownerKept = now.st_uid == target.st_uid;
    const bool groupKept = now.st_gid == target.st_gid;
    if (!ownerKept) AddLoss(lost, FilledText(QUORVEL_TR("Storage", "its owner (user %1)"), {std::to_string(target.st_uid)}));
    if (!groupKept) AddLoss(lost, FilledText(QUORVEL_TR("Storage", "its group (group %1)"), {std::to_string(target.st_gid)}));
    KeepAttributes(from, to, lost);
    // The set-ID bits are not carried over to a file that now belongs to
    // someone else. With an ACL the group bits are its mask, as they were.
    const mode_t mode = target.st_mode & (ownerKept && groupKept ? 07777 : 0777);
    if (::fchmod(to, mode) != 0) AddLoss(lost, FilledText(QUORVEL_TR("Storage", "its mode (%1)"), {std::strerror(errno)}));
    return lost;
}

}  // namespace quorvel
