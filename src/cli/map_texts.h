// What the command line accepts as a map text (URL, Default URL, map name).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::cli {

// Why `text` cannot be a map text, or nothing when it can. A map text fits the
// model's length limit and holds no line break: every map format is made of
// lines, so a line break inside a text would change what the file means.
std::optional<std::string> MapTextProblem(std::string_view text);

}  // namespace quorvel::cli
