/*
 * Turns a file or folder name into one segment of a URL path. Both public functions go through
 * EncodedSegment, which copies plain ASCII and whole well-formed UTF-8 sequences and writes other
 * bytes as "%XX". No input is refused: a byte that starts no valid sequence is escaped alone and
 * reading goes on at the next.
 */
#include "mapfiles/picture_url.h"

#include "mapfiles/map_source.h"

namespace quorvel {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the well-formed UTF-8 sequence of more than one byte that
// starts at `pos`, or 0: no overlong forms, no surrogates, nothing above
// U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and the loop below may then
    // read without further bounds checks.
    if (text.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) return 0;
        cp = (cp << 6) | (byte & 0x3Fu);
    }
    // The smallest code point that needs this length: E0 80 AF decodes to 0x2F, below 0x800, and
    // is rejected as overlong.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

bool NeedsEncoding(unsigned char byte, std::string_view alsoEncoded) {
    const auto c = static_cast<char>(byte);
    return byte <= 0x20 || byte == 0x7F || std::string_view("\"#%<>?\\`{}").find(c) != std::string_view::npos ||
           alsoEncoded.find(c) != std::string_view::npos;
}

void AppendEncoded(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

std::string EncodedSegment(std::string_view name, std::string_view alsoEncoded) {
    std::string url;
    url.reserve(name.size());
    for (std::size_t pos = 0; pos < name.size();) {
        // Where char is signed, bytes from 0x80 up are negative, and the test below would miss
        // them without this cast.
        const auto byte = static_cast<unsigned char>(name[pos]);
        if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(name, pos);
            if (length == 0) {
                // Only one byte is consumed, so the Latin-1 name E9 ".gif" becomes "%E9.gif" with
                // its ending intact.
                AppendEncoded(url, byte);
                ++pos;
            } else {
                url.append(name, pos, length);
                pos += length;
            }
            continue;
        }
        if (NeedsEncoding(byte, alsoEncoded)) AppendEncoded(url, byte);
        else url += static_cast<char>(byte);
        ++pos;
    }
    return url;
}

}  // namespace

std::string PictureUrl(std::string_view imageName) { return EncodedSegment(PictureFileName(imageName), {}); }

// The folder "a:b" becomes "a%3Ab".
std::string FolderSegmentUrl(std::string_view folder) { return EncodedSegment(folder, ":"); }

}  // namespace quorvel
