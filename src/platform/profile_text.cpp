/*
 * Sets one key in the text of an INI file without parsing it into values. The text is split into
 * lines that keep their own ends, each line is copied, replaced or dropped in order, and the key
 * is added afterwards only if no line of the group carried it. Working on the raw lines is what
 * lets comments, spacing and mixed line ends come through unchanged.
 */
#include "platform/profile_text.h"

#include <vector>

namespace quorvel {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// One line of the file: its text and its line end ("\n", "\r\n" or none at the
// very end).
struct Line {
    std::string_view text;
    std::string_view end;
};

// The views point into `profile`, which must outlive them. "a=1\r\nb" gives {"a=1", "\r\n"} and
// {"b", ""}; a '\r' at the very end with no '\n' after it stays in the text.
std::vector<Line> LinesOf(std::string_view profile) {
    std::vector<Line> lines;
    while (!profile.empty()) {
        const std::size_t newline = profile.find('\n');
        std::string_view text = profile.substr(0, newline);
        std::size_t endLength = newline == std::string_view::npos ? 0 : 1;
        if (!text.empty() && text.back() == '\r' && endLength == 1) {
            text.remove_suffix(1);
            endLength = 2;
        }
        lines.push_back({text, profile.substr(text.size(), endLength)});
        profile.remove_prefix(text.size() + endLength);
    }
    return lines;
}

bool IsGroupHeader(std::string_view trimmed) {
    return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

bool IsComment(std::string_view trimmed) { return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#'); }

}  // namespace

std::string ProfileWithValue(std::string_view profile, std::string_view group, std::string_view key,
                             std::string_view value) {
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    std::string result;
    result.reserve(profile.size() + keyLine.size() + group.size() + 4);
    bool inGroup = false;
    bool groupSeen = false;
    bool keyWritten = false;
    bool continued = false;  // this line carries on the value of the line before
    bool dropping = false;   // ... and that value is the one replaced
    std::size_t afterFirstHeader = 0;
    std::string_view headerEnd = "\n";
    for (const Line& line : LinesOf(profile)) {
        const std::string_view trimmed = Trimmed(line.text);
        const bool continuation = continued;
        const bool endsWithBackslash = !trimmed.empty() && trimmed.back() == '\\';
        // A comment or header that ends in a backslash starts no continuation, but a line already
        // continuing a value may look like either and still carry on.
        continued = endsWithBackslash && (continuation || (!IsComment(trimmed) && !IsGroupHeader(trimmed)));
        if (continuation) {
            if (!dropping) result.append(line.text).append(line.end);
            continue;
        }
        dropping = false;
        if (IsGroupHeader(trimmed)) {
            inGroup = trimmed.substr(1, trimmed.size() - 2) == group;
            // A header on an unended last line gets an end, since the key may have to follow it.
            result.append(line.text).append(line.end.empty() ? std::string_view("\n") : line.end);
            if (inGroup && !groupSeen) {
                groupSeen = true;
                afterFirstHeader = result.size();
                if (!line.end.empty()) headerEnd = line.end;
            }
            continue;
        }
        const std::size_t equals = line.text.find('=');
        if (inGroup && !IsComment(trimmed) && equals != std::string_view::npos &&
            Trimmed(line.text.substr(0, equals)) == key) {
            result.append(keyLine).append(line.end.empty() ? std::string_view("\n") : line.end);
            keyWritten = true;
            // With "Hints=a\" followed by "b", the first line takes the new value and "b" is
            // dropped with the old one; kept, it would stand as a stray line.
            dropping = continued;
            continue;
        }
        result.append(line.text).append(line.end);
    }
    if (keyWritten) return result;
    // The offset counts in `result`, which has only grown behind it since, so it still points just
    // past the header.
    if (groupSeen) return result.insert(afterFirstHeader, keyLine + std::string(headerEnd));
    if (!result.empty() && result.back() != '\n') result += '\n';
    return result + "[" + std::string(group) + "]\n" + keyLine + "\n";
}

}  // namespace quorvel
