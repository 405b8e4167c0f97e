#include "shell/file_name_rules.h"

#include <climits>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "text/ui_text.h"

namespace quorvel {

namespace {

namespace fs = std::filesystem;

// The longest path the system takes, its terminating NUL not counted.
constexpr std::size_t kMaxPathBytes = PATH_MAX - 1;

// The folder's own limit on the length of a name (file systems differ), in bytes.
std::size_t MaxNameBytes(const std::string& folder) {
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// `typed` taken against `folder`, with "." and ".." steps and repeated "/"
// resolved as the file dialogs of this system do, and no "/" at the end.
std::string FullPath(std::string_view folder, std::string_view typed) {
    fs::path path(std::string{typed});
    if (path.is_relative()) path = fs::path(std::string{folder}) / path;
    std::string text = path.lexically_normal().generic_string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Why the folder a name goes to cannot take it; empty when it can.
std::string FolderRefusal(const std::string& folder) {
    if (IsFolder(folder)) return {};
    if (Exists(folder)) return FilledText(QUORVEL_TR("FileNameRules", "\"%1\" is not a folder."), {folder});
    return FilledText(QUORVEL_TR("FileNameRules", "Folder \"%1\" does not exist."), {folder});
}

SaveNameCheck Refused(std::string why) { return SaveNameCheck{{}, std::move(why)}; }

}  // namespace

SaveNameCheck CheckSaveName(std::string_view folder, std::string_view typed) {
    if (typed.empty()) return Refused(QUORVEL_TR("FileNameRules", "Please type a file name."));
    // The other systems' separator: a name with it is almost never meant as one
    // file here (C:\maps\x.map would become a file of that literal name).
    if (typed.find('\\') != std::string_view::npos)
        return Refused(FilledText(
            QUORVEL_TR("FileNameRules", "File name \"%1\" has a \"\\\": folders are separated by \"/\" here."),
            {typed}));
    if (typed.find('\0') != std::string_view::npos)
        return Refused(QUORVEL_TR("FileNameRules", "A file name cannot hold a NUL character."));
    const std::string_view last = typed.substr(typed.find_last_of('/') + 1);
    if (last.empty() || last == "." || last == "..")
        return Refused(FilledText(QUORVEL_TR("FileNameRules", "\"%1\" names a folder, not a file."), {typed}));

    const std::string path = FullPath(folder, typed);
    if (path.size() > kMaxPathBytes) {
        return Refused(
            FilledText(QUORVEL_TR("FileNameRules", "Path \"%1\" is longer than the %2 bytes this system allows."),
                       {path, std::to_string(kMaxPathBytes)}));
    }
    if (IsFolder(path)) return Refused(FilledText(QUORVEL_TR("FileNameRules", "\"%1\" is a folder."), {path}));
    const std::string parent = FolderOf(path);
    if (std::string why = FolderRefusal(parent); !why.empty()) return Refused(std::move(why));
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (const std::size_t limit = MaxNameBytes(parent); name.size() > limit) {
        return Refused(
            FilledText(QUORVEL_TR("FileNameRules", "File name \"%1\" is longer than the %2 bytes its folder allows."),
                       {name, std::to_string(limit)}));
    }
    return SaveNameCheck{path, {}};
}

bool IsFilePattern(std::string_view typed) { return typed.find_first_of("*?") != std::string_view::npos; }

PatternTarget ResolvePattern(std::string_view folder, std::string_view typed) {
    const std::size_t slash = typed.find_last_of('/');
    if (slash == std::string_view::npos) return PatternTarget{std::string(folder), std::string(typed), {}};
    const std::string target = FullPath(folder, typed.substr(0, slash + 1));
    std::string why = FolderRefusal(target);
    if (!why.empty()) return PatternTarget{{}, {}, std::move(why)};
    return PatternTarget{target, std::string(typed.substr(slash + 1)), {}};
}

}  // namespace quorvel
