// A page's text as the HTML parser reads it (UTF-8), decoded from the page's
// own bytes in the page's encoding, with the way back: where each position of
// the text stands in the bytes, and new text in the page's encoding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mapfiles/page_encoding.h"

namespace quorvel {

class PageText {
public:
    // Decodes the bytes as the page's encoding says (the sniffing of
    // page_encoding.h); nothing, with the reason in `problem`, when the page
    // declares an encoding Quorvel does not know or cannot be decoded. The
    // bytes must outlive the text: a UTF-8 page is read in place.
    static std::optional<PageText> Decode(std::string_view bytes, std::string& problem);

    const PageEncoding& Encoding() const { return encoding_; }
    // The encoding's name as browsers give it (document.characterSet).
    std::string_view EncodingName() const { return encoding_.kind->name; }

    // The page's text in UTF-8, without the byte order mark; invalid
    // sequences of the page are U+FFFD here, as in a browser.
    std::string_view Utf8() const { return inPlace_ ? *inPlace_ : std::string_view(decoded_); }

    // Where the character that starts at `position` of the text starts in the
    // page's bytes (the end of the bytes for the end of the text). Only
    // positions at the start of a character are meant.
    std::size_t BytePosition(std::size_t position) const;

    // UTF-8 text in the page's encoding (UTF-16 with the page's byte order,
    // without a byte order mark): a character the encoding cannot hold becomes
    // a numeric character reference ("&#8364;"), which browsers read back as
    // the character; so does every non-ASCII character in a page of ASCII
    // bytes that declares no encoding, which browsers may read as UTF-8 or as
    // windows-1252. A text that is not UTF-8 is taken byte by byte as
    // Latin-1, as the editor's URL fields show it. The text is tags as the
    // writers write them, every value between double quotes: nothing when a
    // character outside the values (in a tag or attribute name) cannot be
    // written, since a reference there would not be read as the character.
    std::optional<std::string> Encode(std::string_view utf8) const;

private:
    PageText() = default;
    bool DecodeWithConverter(std::string_view bytes, std::string& problem);

    PageEncoding encoding_;
    // The text: the page's bytes themselves, else decoded here (a view into
    // the string would not survive a move of the text: short strings move
    // their characters).
    std::optional<std::string_view> inPlace_;
    std::string decoded_;
    // Where the run of ASCII characters changes: (text position, byte
    // position) in increasing order; between two of them, and after the last,
    // a byte of the text is `unitBytes_` bytes of the page (two in UTF-16, so
    // that a page of markup needs few anchors in any encoding).
    std::vector<std::pair<std::size_t, std::size_t>> anchors_;
    std::size_t unitBytes_ = 1;
};

}  // namespace quorvel
