#include "cli/map_texts.h"

#include "editing/map_model.h"

namespace quorvel::cli {

std::optional<std::string> MapTextProblem(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) return std::string("holds a line break");
    // The model's own cut decides the length, so that the count of characters
    // is the one the editor uses.
    if (LimitText(text).size() != text.size()) {
        return "is longer than " + std::to_string(kMaxTextChars) + " characters";
    }
    return std::nullopt;
}

}  // namespace quorvel::cli
