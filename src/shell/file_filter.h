// File type filters written as "description|pattern|description|pattern...",
// turned into the name filters of Qt's file dialogs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The pictures the editor opens.
inline constexpr std::string_view kOpenImageFilter =
    "GIF files (*.gif)|*.gif|JPEG files (*.jpg)|*.jpg|PCX files (*.pcx)|*.pcx|BMP files (*.bmp)|*.bmp|"
    "All files (*.*)|*.*";

// One name filter per description: the description as it stands when it ends
// with its patterns in brackets, else the description followed by them. The
// pattern "*.*" matches every name, also one without a dot, so it becomes "*"
// (Qt's "*.*" would skip names without a dot). Several patterns may be
// separated by ";". A trailing description without a pattern is dropped.
std::vector<std::string> NameFiltersFromFilter(std::string_view filter);

}  // namespace quorvel
