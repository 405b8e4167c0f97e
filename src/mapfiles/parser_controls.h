// The characters that browsers keep in a page but the HTML5 parser gumbo reads
// as U+FFFD: the C0 controls other than tab, line feed, form feed and carriage
// return, DEL, the C1 controls and the noncharacters. A map named "nav\x01"
// would otherwise never be found again under its own name.
//
// The parser is handed a copy of the page in which each byte of those
// characters is a "~", which its tokenizer and tree builder take exactly as
// they take such a character (neither is a letter, a digit, a blank or a mark
// of the markup), at the same byte positions; the texts taken from its tree
// then get the page's characters back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

class ParserControls {
public:
    // `page` must outlive this object.
    explicit ParserControls(std::string_view page);

    // What the parser is to read: the page itself when it holds none of
    // those characters, else the masked copy.
    std::string_view ParserText() const { return masked_.empty() ? page_ : std::string_view(masked_); }

    // Whether the parser decoded the character references of a text: an
    // attribute's value, not its name.
    enum class References { Decoded, Literal };

    // A text the parser made from its text's bytes [from, from + length) (an
    // attribute's name or value), with the page's characters where the masked
    // bytes stand.
    std::string Restored(std::string_view parsed, std::size_t from, std::size_t length, References references) const;

private:
    std::string_view page_;
    std::string masked_;
};

}  // namespace quorvel
