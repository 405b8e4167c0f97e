/*
 * Cuts a filter string at each "|" and turns every description and pattern pair into one Qt name
 * filter. The patterns are rewritten for Qt first, then put in brackets after the description,
 * which loses any brackets already listing them.
 */
#include "shell/file_filter.h"

namespace quorvel {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // Empty parts are kept, so "a||b" gives three and empty text gives one; dropping them
        // would shift the pairing.
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// "*.gif;*.jpg" becomes "*.gif *.jpg", and "*.*" becomes "*".
std::string QtPatterns(std::string_view patterns) {
    std::string result;
    for (const std::string& pattern : Split(patterns, ';')) {
        if (pattern.empty()) continue;
        if (!result.empty()) result += ' ';
        result += pattern == "*.*" ? "*" : pattern;
    }
    return result;
}

std::string NameFilter(std::string description, std::string_view patterns) {
    const std::string qtPatterns = QtPatterns(patterns);
    // The description may show the patterns as given or as Qt lists them.
    for (const std::string_view listed : {patterns, std::string_view(qtPatterns)}) {
        // "TIFF files (*.tif *.tiff)" with "*.tif;*.tiff" matches in the second form, so its
        // brackets aren't doubled.
        const std::string shown = "(" + std::string(listed) + ")";
        if (description.ends_with(shown)) {
            description.erase(description.size() - shown.size());
            break;
        }
    }
    while (!description.empty() && description.back() == ' ') description.pop_back();
    return description + " (" + qtPatterns + ")";
}

}  // namespace

std::vector<std::string> NameFiltersFromFilter(std::string_view filter) {
    const std::vector<std::string> parts = Split(filter, '|');
    std::vector<std::string> filters;
    // Testing i + 1 keeps parts[i + 1] in range when the count is odd.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back(NameFilter(parts[i], parts[i + 1]));
    return filters;
}

}  // namespace quorvel
