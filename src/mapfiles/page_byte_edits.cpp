#include "mapfiles/page_byte_edits.h"

#include <utility>

namespace quorvel {

std::vector<PageEdit> PageByteEdits(const PageText& text, std::vector<PageEdit> edits) {
    for (PageEdit& edit : edits) {
        edit.begin = text.BytePosition(edit.begin);
        edit.end = text.BytePosition(edit.end);
        edit.text = text.Encode(edit.text);
    }
    return edits;
}

}  // namespace quorvel
