#include "mapfiles/map_words.h"

#include <cstring>

#include "mapfiles/file_bytes.h"

namespace quorvel {

bool IsBlank(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

std::string_view TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool AppendRawLine(std::string& line, std::string_view raw, bool ended) {
    // Apache measures the line with strlen: a NUL ends it, and the line feed
    // is then no longer seen, so no backslash can join the next one.
    const std::size_t nul = raw.find('\0');
    if (nul != std::string_view::npos) {
        line.append(raw.substr(0, nul));
        return false;
    }
    if (!ended) {
        line.append(raw);
        return false;
    }
    std::string_view text = raw;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\\') {
        text.remove_suffix(1);
        line.append(text);
        return true;
    }
    line.append(raw);
    return false;
}

LineStream::LineStream(FileBytes& file) : file_(file) { Next(); }

bool LineStream::ReadRawLine(std::string& raw) {
    bool any = false;
    for (std::string_view block = file_.BlockAt(pos_); !block.empty(); block = file_.BlockAt(pos_)) {
        any = true;
        const std::size_t lf = block.find('\n');
        if (lf != std::string_view::npos) {
            raw.append(block.substr(0, lf));
            pos_ += static_cast<std::int64_t>(lf + 1);
            return true;
        }
        raw.append(block);
        pos_ += static_cast<std::int64_t>(block.size());
    }
    return any;
}

void LineStream::Next() {
    line_.clear();
    hasLine_ = false;
    std::string raw;
    for (;;) {
        raw.clear();
        const std::int64_t before = pos_;
        if (!ReadRawLine(raw)) break;
        hasLine_ = true;
        // The raw line had its line feed when the position moved past more
        // bytes than it holds.
        const bool ended = pos_ - before > static_cast<std::int64_t>(raw.size());
        if (!AppendRawLine(line_, raw, ended)) break;
    }
    if (hasLine_) line_ = std::string(TrimBlanks(line_));
}

std::vector<std::string> CutLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        const bool ended = lf != std::string_view::npos;
        const std::string_view raw = ended ? text.substr(0, lf) : text;
        text.remove_prefix(ended ? lf + 1 : text.size());
        open = true;
        if (AppendRawLine(line, raw, ended)) continue;
        lines.emplace_back(TrimBlanks(line));
        line.clear();
        open = false;
    }
    if (open) lines.emplace_back(TrimBlanks(line));
    return lines;
}

bool IsKeyword(std::string_view word, std::string_view lowerKeyword) {
    if (word.size() != lowerKeyword.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != lowerKeyword[i]) return false;
    }
    return true;
}

}  // namespace quorvel
