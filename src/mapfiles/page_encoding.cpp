#include "mapfiles/page_encoding.h"

#include "mapfiles/encoding_prescan.h"
#include "mapfiles/utf8_check.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

std::string Unknown(const std::string& label) {
    return FilledText(QUORVEL_TR("PageEncoding", "the page declares the encoding \"%1\", which Quorvel does not know"),
                      {label});
}

}  // namespace

std::optional<PageEncoding> ByteOrderMarkEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return PageEncoding{&Utf8Encoding(), 3};
    if (bytes.starts_with("\xFE\xFF")) return PageEncoding{&Utf16BeEncoding(), 2};
    if (bytes.starts_with("\xFF\xFE")) return PageEncoding{&Utf16LeEncoding(), 2};
    return std::nullopt;
}

SniffedEncoding SniffPageEncoding(std::string_view bytes) {
    SniffedEncoding sniffed;
    if ((sniffed.encoding = ByteOrderMarkEncoding(bytes))) return sniffed;
    const DeclaredEncoding declared = PrescanDeclaredEncoding(bytes);
    if (declared.encoding != nullptr) {
        // Browsers read a page in an encoding they do not convert as nothing
        // but replacement characters; such a page is refused instead.
        if (declared.encoding->converter == nullptr) {
            sniffed.problem = Unknown(declared.label);
        } else {
            sniffed.encoding = PageEncoding{declared.encoding, 0};
        }
        return sniffed;
    }
    // A browser would pass over a label it does not know; a page that names
    // one was written in some encoding, and guessing it would garble the page.
    if (!declared.label.empty()) {
        sniffed.problem = Unknown(declared.label);
        return sniffed;
    }
    const bool utf8 = IsWellFormedUtf8(bytes);
    sniffed.fromContent = true;
    sniffed.encoding = PageEncoding{utf8 ? &Utf8Encoding() : &Windows1252Encoding(), 0, utf8 && IsAscii(bytes)};
    return sniffed;
}

}  // namespace quorvel
