// The encodings a page may be written in, by the labels pages give them.
#pragma once

#include <string_view>

namespace quorvel {

struct PageEncodingKind {
    // The encoding's own name, as browsers report it (document.characterSet).
    std::string_view name;
    // The ICU converter that reads and writes it; null for an encoding that
    // Quorvel cannot convert (the "replacement" encoding browsers give to
    // stateful encodings they refuse to read, and ISO-8859-16).
    const char* converter;
    bool IsUtf8() const { return name == "UTF-8"; }
    bool IsUtf16() const { return name == "UTF-16LE" || name == "UTF-16BE"; }
};

// The encoding a label names, as browsers take labels: ASCII blanks around it
// ignored, letter case ignored ("latin1" and "iso-8859-1" name windows-1252,
// "shift_jis" windows-31j); null for a label that names no encoding.
const PageEncodingKind* EncodingOfLabel(std::string_view label);

const PageEncodingKind& Utf8Encoding();
const PageEncodingKind& Utf16LeEncoding();
const PageEncodingKind& Utf16BeEncoding();
const PageEncodingKind& Windows1252Encoding();

}  // namespace quorvel
