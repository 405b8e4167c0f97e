/*
 * Replaces a file's content through a local FileRewrite, returning a failed open's result before
 * any replacing, and joins lines into one text.
 */
#include "storage/atomic_file.h"

#include "storage/file_rewrite.h"

namespace quorvel {

FileResult ReplaceFileContent(const std::string& fileName, const std::vector<std::string_view>& pieces) {
    FileRewrite rewrite(fileName);
    if (FileResult opened = rewrite.Open(); !opened.ok) return opened;
    return rewrite.Replace(pieces);
}

std::string LinesText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    // The 2 is for CR LF: "ab" and "" give 4 + 2 = 6 bytes, so the appends below never reallocate.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace quorvel
