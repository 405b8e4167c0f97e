#include "mapfiles/page_byte_edits.h"

#include <utility>

namespace quorvel {

std::optional<std::vector<PageEdit>> PageByteEdits(const PageText& text, std::vector<PageEdit> edits) {
    for (PageEdit& edit : edits) {
        edit.begin = text.BytePosition(edit.begin);
        edit.end = text.BytePosition(edit.end);
        std::optional<std::string> encoded = text.Encode(edit.text);
        if (!encoded) return std::nullopt;
        edit.text = std::move(*encoded);
    }
    return edits;
}

}  // namespace quorvel
