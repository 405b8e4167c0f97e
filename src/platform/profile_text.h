// The text of the profile file with the Hints key set, every other byte kept.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// `profile` (an INI file as QSettings reads it) with every `key=...` line of
// the group [`group`] set to `key=value`. Without such a line one is added
// after the group's first header, and without the group the group and the
// line are added at the end. Comments, other groups and keys, line ends and
// lines that continue a value (after a trailing backslash) are kept as they
// are. `group`, `key` and `value` must need no INI escaping.
std::string ProfileWithValue(std::string_view profile, std::string_view group, std::string_view key,
                             std::string_view value);

}  // namespace quorvel
