#include "shell/file_name_rules.h"

#include <algorithm>
#include <cstddef>

namespace quorvel {

namespace {

constexpr std::size_t kMaxNameChars = 12;
constexpr std::string_view kForbiddenInName = "\"/\\[]:|+=;,?* ";
constexpr std::string_view kForbiddenInFolder = "\"/[]|+=;,?* .";

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool HasAnyOf(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

bool IsValidNamePart(std::string_view name) {
    return CharacterCount(name) <= kMaxNameChars && !HasAnyOf(name, kForbiddenInName) &&
           std::count(name.begin(), name.end(), '.') <= 1;
}

bool IsValidFolderPart(std::string_view folder) {
    return !HasAnyOf(folder, kForbiddenInFolder) && std::count(folder.begin(), folder.end(), ':') <= 1;
}

}  // namespace

bool IsValidFileName(std::string_view text) {
    if (text.empty()) return false;
    const std::size_t lastSeparator = text.find_last_of(":\\");
    const std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    return IsValidNamePart(text.substr(nameStart)) && IsValidFolderPart(text.substr(0, nameStart));
}

}  // namespace quorvel
