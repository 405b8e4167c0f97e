/*
 * Carries edits from a page's decoded text back to its bytes, and checks that the edited page
 * would still be taken for the same encoding. PageByteEdits comes first; the pieces given to
 * EncodingChange are then the page as it would be saved.
 */
#include "mapfiles/page_byte_edits.h"

#include <utility>

#include "text/ui_text.h"

namespace quorvel {

std::optional<std::vector<PageEdit>> PageByteEdits(const PageText& text, std::vector<PageEdit> edits) {
    for (PageEdit& edit : edits) {
        edit.begin = text.BytePosition(edit.begin);
        edit.end = text.BytePosition(edit.end);
        std::optional<std::string> encoded = text.Encode(edit.text);
        // One text that cannot be encoded drops the whole set, so a page is never half edited.
        if (!encoded) return std::nullopt;
        edit.text = std::move(*encoded);
    }
    return edits;
}

std::optional<std::string> EncodingChange(const PageText& text, const std::vector<std::string_view>& pieces) {
    std::string page;
    std::size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    page.reserve(size);
    for (const std::string_view piece : pieces) page.append(piece);
    const SniffedEncoding after = SniffPageEncoding(page);
    // Both the encoding and the length of the byte order mark must match; how the encoding was
    // found may differ.
    if (after.encoding && after.encoding->kind == text.Encoding().kind &&
        after.encoding->byteOrderMark == text.Encoding().byteOrderMark) {
        return std::nullopt;
    }
    const std::string now = after.encoding ? std::string(after.encoding->kind->name) : after.problem;
    return FilledText(QUORVEL_TR("PageByteEdits", "browsers would read the saved page as %1 instead of %2"),
                      {now, text.EncodingName()});
}

}  // namespace quorvel
