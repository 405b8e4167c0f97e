#include "shell/url_list_format.h"

#include "editing/map_model.h"
#include "text/ui_text.h"

namespace quorvel {
namespace {

constexpr char kCtrlZ = 26;

// The text up to the first Ctrl-Z.
std::string_view TextBeforeEnd(std::string_view text) {
    const std::size_t end = text.find(kCtrlZ);
    return end == std::string_view::npos ? text : text.substr(0, end);
}

// Past the line end at pos: CR LF, CR or LF (nothing at the end of the text).
std::size_t SkipLineEnd(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return pos;
    if (text[pos] == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? pos + 2 : pos + 1;
    return pos + 1;  // an LF
}

}  // namespace

std::optional<std::string> UrlListLineProblem(std::string_view text) {
    text = TextBeforeEnd(text);
    std::size_t lines = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = SkipLineEnd(text, pos)) {
        if (++lines > kMaxUrlListLines) {
            return FilledText(QUORVEL_TR("UrlListFormat", "it holds more than %1 lines, the most a URL list may hold"),
                              {std::to_string(kMaxUrlListLines)});
        }
        pos = text.find_first_of("\r\n", pos);
        if (pos == std::string_view::npos) break;
    }
    return std::nullopt;
}

UrlList ParseUrlList(std::string_view text) {
    text = TextBeforeEnd(text);
    UrlList entries;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        // Lines are cut like every other text, never inside a character.
        entries.push_back(LimitText(text.substr(pos, end - pos)));
        pos = SkipLineEnd(text, end);
    }
    return entries;
}

std::string SerializeUrlList(const UrlList& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        text += entry;
        text += "\r\n";
    }
    return text;
}

}  // namespace quorvel
