// Which encoding a page is in, found as a browser finds it for a file read
// from disk: a byte order mark, else the declaration in its first 1024 bytes,
// else UTF-8 when its bytes are well-formed UTF-8, else windows-1252.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "mapfiles/encoding_labels.h"

namespace quorvel {

struct PageEncoding {
    const PageEncodingKind* kind = nullptr;  // never null
    std::size_t byteOrderMark = 0;           // the length of the page's byte order mark
    // Nothing declares the encoding and every byte is ASCII: browsers take
    // such a page for UTF-8 or for windows-1252 (Chromium) alike, and only new
    // text that stays ASCII keeps it so.
    bool undeclaredAscii = false;
};

struct SniffedEncoding {
    std::optional<PageEncoding> encoding;
    // Without an encoding: why the page cannot be read, naming the label it
    // declares ("the page declares the encoding \"x-foo\", which Quorvel does
    // not know").
    std::string problem;
    // Taken from the bytes themselves: UTF-8 because they are well-formed
    // UTF-8, or windows-1252 because they are not.
    bool fromContent = false;
};

SniffedEncoding SniffPageEncoding(std::string_view bytes);

// The encoding a byte order mark at the start of `bytes` names, with its
// length; nothing when there is none.
std::optional<PageEncoding> ByteOrderMarkEncoding(std::string_view bytes);

}  // namespace quorvel
