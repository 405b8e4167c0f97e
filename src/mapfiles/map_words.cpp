#include "mapfiles/map_words.h"

#include <charconv>
#include <new>
#include <stdexcept>
#include <limits>

#include "editing/map_model.h"
#include "storage/file_bytes.h"

namespace quorvel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t expStart = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j > expStart) i = j;
    }
    return i;
}

std::optional<Number> NumberAt(std::string_view text) {
    // Plain whole numbers, which are nearly all, in one pass.
    {
        std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
        const std::size_t first = i;
        std::int64_t whole = 0;
        while (i < text.size() && i - first < 15 && IsDigit(text[i])) whole = whole * 10 + (text[i++] - '0');
        const bool plain = i > first && (i == text.size() || (text[i] != '.' && text[i] != 'e' && text[i] != 'E' &&
                                                              !IsDigit(text[i])));
        if (plain) return Number{static_cast<double>(first == 1 && text[0] == '-' ? -whole : whole), i};
    }
    const std::size_t length = NumberLength(text);
    if (length == 0) return std::nullopt;
    const bool negative = text[0] == '-';
    const std::size_t start = text[0] == '+' || text[0] == '-' ? 1 : 0;
    Number n;
    n.length = length;
    // Whole numbers of up to 15 digits, which are nearly all, are exact as
    // they are summed; others go through the full conversion.
    std::int64_t whole = 0;
    std::size_t i = start;
    while (i < length && i - start < 15 && IsDigit(text[i])) whole = whole * 10 + (text[i++] - '0');
    if (i == length) {
        n.value = static_cast<double>(whole);
    } else {
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + length, n.value);
        (void)end;
        // Beyond the range of a double: as far out as a double goes.
        if (error == std::errc::result_out_of_range) n.value = std::numeric_limits<double>::max();
    }
    if (negative) n.value = -n.value;
    return n;
}

bool IsPointField(std::string_view field) {
    const std::optional<Number> x = NumberAt(field);
    if (!x || x->length >= field.size() || field[x->length] != ',') return false;
    const std::optional<Number> y = NumberAt(field.substr(x->length + 1));
    return y && x->length + 1 + y->length == field.size();
}

std::string_view TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool FinishRawLine(std::string& line, std::size_t start, bool ended) {
    // Apache measures the line with strlen: a NUL ends it, and the line feed
    // is then no longer seen, so no backslash can join the next one.
    const std::size_t nul = line.find('\0', start);
    if (nul != std::string::npos) {
        line.resize(nul);
        return false;
    }
    if (!ended) return false;
    // As Apache looks back from the line feed: over a carriage return, then
    // at a backslash, anywhere in what the line holds so far.
    std::size_t end = line.size();
    if (end > 0 && line[end - 1] == '\r') --end;
    if (end > 0 && line[end - 1] == '\\') {
        line.resize(end - 1);
        return true;
    }
    return false;
}

void TrimBlanksInPlace(std::string& line) {
    const std::string_view kept = TrimBlanks(line);
    const auto offset = static_cast<std::size_t>(kept.data() - line.data());
    const std::size_t size = kept.size();
    if (offset > 0) line.erase(0, offset);
    line.resize(size);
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
        // A line longer than a block: room for the rest of the file at once,
        // so that the line is never copied as it grows. Only the pages the
        // line fills are ever touched; where even the room cannot be had, the
        // line grows as strings do.
        if (raw.capacity() < raw.size() + block.size() && file_.OpenedSize() > pos_) {
            try {
                raw.reserve(raw.size() + static_cast<std::size_t>(file_.OpenedSize() - pos_));
            } catch (const std::bad_alloc&) {
            } catch (const std::length_error&) {
            }
        }
        raw.append(block);
        pos_ += static_cast<std::int64_t>(block.size());
    }
    return any;
}

// The raw lines are read straight into the line, which keeps its buffer from
// one line to the next.
void LineStream::Next() {
    line_.clear();
    hasLine_ = false;
    for (;;) {
        const std::size_t start = line_.size();
        const std::int64_t before = pos_;
        if (!ReadRawLine(line_)) break;
        hasLine_ = true;
        // The raw line had its line feed when the position moved past more
        // bytes than it holds.
        const bool ended = pos_ - before > static_cast<std::int64_t>(line_.size() - start);
        if (!FinishRawLine(line_, start, ended)) break;
    }
    if (hasLine_) TrimBlanksInPlace(line_);
}

std::vector<std::string> CutLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        const bool ended = lf != std::string_view::npos;
        const std::size_t start = line.size();
        line.append(ended ? text.substr(0, lf) : text);
        text.remove_prefix(ended ? lf + 1 : text.size());
        open = true;
        if (FinishRawLine(line, start, ended)) continue;
        TrimBlanksInPlace(line);
        lines.push_back(std::move(line));
        line.clear();
        open = false;
    }
    if (open) {
        TrimBlanksInPlace(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

namespace {

std::size_t SkipBlanks(std::string_view text, std::size_t p) {
    while (p < text.size() && IsBlank(static_cast<unsigned char>(text[p]))) ++p;
    return p;
}

}  // namespace

std::optional<MapPoint> CernPointAt(std::string_view text, std::size_t& p) {
    std::size_t q = SkipBlanks(text, p);
    if (q >= text.size() || text[q] != '(') {
        p = q;
        return std::nullopt;
    }
    MapPoint point;
    for (const char after : {',', ')'}) {
        q = SkipBlanks(text, q + 1);
        const std::optional<Number> n = NumberAt(text.substr(q));
        if (!n) {
            p = q;
            return std::nullopt;
        }
        (after == ',' ? point.x : point.y) = n->value;
        q = SkipBlanks(text, q + n->length);
        if (q >= text.size() || text[q] != after) {
            p = q;
            return std::nullopt;
        }
    }
    p = q + 1;
    return point;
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
