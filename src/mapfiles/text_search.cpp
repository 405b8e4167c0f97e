/*
 * Runs the one matching loop over two byte sources, a file held open for a single call and bytes
 * the caller keeps in memory, so both follow the same rule.
 */
#include "mapfiles/text_search.h"

#include "storage/file_bytes.h"
#include "mapfiles/text_match.h"

namespace quorvel {

TextMatch FindTextInFile(const std::string& fileName, std::string_view upperPattern, std::int64_t start) {
    FileBytes file(fileName);
    if (!file.IsOpen()) return {};
    return text_match::Search(file, text_match::Pattern(upperPattern), start);
}

TextMatch FindTextInBuffer(std::string_view bytes, std::string_view upperPattern, std::int64_t start) {
    text_match::BufferSource source(bytes);
    return text_match::Search(source, text_match::Pattern(upperPattern), start);
}

}  // namespace quorvel
