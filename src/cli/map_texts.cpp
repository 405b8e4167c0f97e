#include "cli/map_texts.h"

#include "editing/map_model.h"

namespace quorvel::cli {

std::optional<std::string> MapTextProblem(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) return std::string("holds a line break");
    // The model's own cut decides the length, as in the editor.
    if (LimitText(text).size() != text.size()) {
        return "is longer than " + std::to_string(kMaxTextBytes) + " bytes";
    }
    return std::nullopt;
}

}  // namespace quorvel::cli
