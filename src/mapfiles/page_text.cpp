#include "mapfiles/page_text.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

#include "mapfiles/utf8_check.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

Converter OpenConverter(const PageEncodingKind& kind, std::string& problem) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(kind.converter, &status));
    if (U_FAILURE(status)) {
        problem = FilledText(QUORVEL_TR("PageText", "the converter for the encoding %1 is missing (%2)"),
                             {kind.name, u_errorName(status)});
        converter.reset();
    }
    return converter;
}

// Writes the character at `out`, gives the end.
char* PutUtf8(char* out, UChar32 c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Collects the UTF-8 text of the converter's UTF-16 output and, character by
// character, where each starts in the page's bytes.
class TextBuilder {
public:
    // `unitBytes`: how many bytes of the page an ASCII character takes.
    TextBuilder(std::string& text, std::vector<std::pair<std::size_t, std::size_t>>& anchors, std::size_t unitBytes)
        : text_(text), anchors_(anchors), unitBytes_(unitBytes) {}

    // `units` from the bytes at base + offsets[i]; an offset of -1 marks a unit
    // of a character begun in an earlier call.
    void Add(const UChar* units, const int32_t* offsets, std::size_t count, std::size_t base) {
        // At most three bytes of UTF-8 for each unit (a pair takes four).
        const std::size_t used = text_.size();
        text_.resize(used + 3 * count + 4);
        begin_ = text_.data();
        out_ = begin_ + used;
        for (std::size_t i = 0; i < count; ++i) {
            const UChar unit = units[i];
            if (U16_IS_TRAIL(unit) && pendingLead_) {
                AddCharacter(U16_GET_SUPPLEMENTARY(*pendingLead_, unit), pendingStart_);
                pendingLead_.reset();
                continue;
            }
            if (pendingLead_) AddCharacter(0xFFFD, pendingStart_);
            pendingLead_.reset();
            const std::size_t start = offsets[i] >= 0 ? base + static_cast<std::size_t>(offsets[i]) : lastStart_;
            if (U16_IS_LEAD(unit)) {
                pendingLead_ = unit;
                pendingStart_ = start;
                continue;
            }
            AddCharacter(U16_IS_SURROGATE(unit) ? 0xFFFD : unit, start);
        }
        text_.resize(static_cast<std::size_t>(out_ - begin_));
    }

    void Finish(std::size_t byteEnd) {
        if (pendingLead_) {
            const std::size_t used = text_.size();
            text_.resize(used + 4);
            begin_ = text_.data();
            out_ = begin_ + used;
            AddCharacter(0xFFFD, pendingStart_);
            text_.resize(static_cast<std::size_t>(out_ - begin_));
        }
        pendingLead_.reset();
        Anchor(text_.size(), byteEnd);
    }

private:
    void AddCharacter(UChar32 c, std::size_t start) {
        Anchor(static_cast<std::size_t>(out_ - begin_), start);
        lastStart_ = start;
        out_ = PutUtf8(out_, c);
    }

    void Anchor(std::size_t position, std::size_t start) {
        if (!anchors_.empty() && start - anchors_.back().second == (position - anchors_.back().first) * unitBytes_) {
            return;
        }
        anchors_.emplace_back(position, start);
    }

    std::string& text_;
    std::vector<std::pair<std::size_t, std::size_t>>& anchors_;
    const std::size_t unitBytes_;
    char* begin_ = nullptr;
    char* out_ = nullptr;
    std::optional<UChar> pendingLead_;
    std::size_t pendingStart_ = 0;
    std::size_t lastStart_ = 0;
};

constexpr std::size_t kUnitsPerCall = 1 << 16;

// The text as UTF-16: UTF-8 as it is; a text that is not UTF-8 (a URL read
// from a map file in Latin-1) as the URL fields show it, byte by byte as
// Latin-1, so that the page gets the characters the editor showed.
std::u16string Utf16Of(std::string_view text) {
    std::u16string units;
    if (!IsWellFormedUtf8(text)) {
        units.reserve(text.size());
        for (const char c : text) units += static_cast<char16_t>(static_cast<unsigned char>(c));
        return units;
    }
    units.assign(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(reinterpret_cast<UChar*>(units.data()), static_cast<int32_t>(units.size()), &length, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    units.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return units;
}

// Appends `units` in the converter's encoding: with `references`, a character
// the encoding cannot hold as a numeric character reference; without, such a
// character fails the conversion.
bool AppendConverted(UConverter* converter, std::u16string_view units, bool references, std::string& bytes) {
    if (units.empty()) return true;
    // No reference gives a C1 control character back: browsers read "&#133;"
    // as the windows-1252 character of byte 0x85. Such a text goes only as
    // the encoding itself holds it.
    const bool c1 = std::any_of(units.begin(), units.end(), [](char16_t u) { return u >= 0x80 && u <= 0x9F; });
    if (references && c1) references = false;
    UErrorCode status = U_ZERO_ERROR;
    if (references) {
        ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr, nullptr, &status);
    } else {
        ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    }
    const auto* from = reinterpret_cast<const UChar*>(units.data());
    const auto count = static_cast<int32_t>(units.size());
    // Measured first: how long the references make it is known only then.
    const int32_t length = ucnv_fromUChars(converter, nullptr, 0, from, count, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING) status = U_ZERO_ERROR;
    if (U_FAILURE(status)) return false;
    const std::size_t used = bytes.size();
    bytes.resize(used + static_cast<std::size_t>(length));
    ucnv_fromUChars(converter, bytes.data() + used, length, from, count, &status);
    return U_SUCCESS(status);
}

}  // namespace

std::optional<PageText> PageText::Decode(std::string_view bytes, std::string& problem) {
    const SniffedEncoding sniffed = SniffPageEncoding(bytes);
    if (!sniffed.encoding) {
        problem = sniffed.problem;
        return std::nullopt;
    }
    PageText page;
    page.encoding_ = *sniffed.encoding;
    const std::size_t mark = page.encoding_.byteOrderMark;
    // Well-formed UTF-8 is the parser's text as it stands.
    if (page.encoding_.kind->IsUtf8() && (sniffed.fromContent || IsWellFormedUtf8(bytes.substr(mark)))) {
        page.inPlace_ = bytes.substr(mark);
        page.anchors_.emplace_back(0, mark);
        return page;
    }
    if (!page.DecodeWithConverter(bytes, problem)) return std::nullopt;
    return page;
}

bool PageText::DecodeWithConverter(std::string_view bytes, std::string& problem) {
    const Converter converter = OpenConverter(*encoding_.kind, problem);
    if (!converter) return false;
    decoded_.reserve(bytes.size() + bytes.size() / 4);
    unitBytes_ = encoding_.kind->IsUtf16() ? 2 : 1;
    TextBuilder builder(decoded_, anchors_, unitBytes_);
    std::vector<UChar> units(kUnitsPerCall);
    std::vector<int32_t> offsets(kUnitsPerCall);
    const char* source = bytes.data() + encoding_.byteOrderMark;
    const char* const sourceEnd = bytes.data() + bytes.size();
    for (;;) {
        const char* const callStart = source;
        UChar* target = units.data();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source, sourceEnd, offsets.data(),
                       true, &status);
        builder.Add(units.data(), offsets.data(), static_cast<std::size_t>(target - units.data()),
                    static_cast<std::size_t>(callStart - bytes.data()));
        if (status == U_BUFFER_OVERFLOW_ERROR) continue;
        if (U_FAILURE(status)) {
            problem = FilledText(QUORVEL_TR("PageText", "the page cannot be decoded as %1 (%2)"),
                                 {encoding_.kind->name, u_errorName(status)});
            return false;
        }
        break;
    }
    builder.Finish(bytes.size());
    return true;
}

std::size_t PageText::BytePosition(std::size_t position) const {
    const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), position,
                                        [](std::size_t p, const auto& anchor) { return p < anchor.first; });
    if (after == anchors_.begin()) return position;
    const auto& anchor = *(after - 1);
    return anchor.second + (position - anchor.first) * unitBytes_;
}

std::optional<std::string> PageText::Encode(std::string_view utf8) const {
    if (encoding_.undeclaredAscii && IsAscii(utf8)) return std::string(utf8);
    if (encoding_.kind->IsUtf8() && !encoding_.undeclaredAscii && IsWellFormedUtf8(utf8)) return std::string(utf8);
    std::string problem;
    static const PageEncodingKind kAscii{"US-ASCII", "US-ASCII"};
    const Converter converter = OpenConverter(encoding_.undeclaredAscii ? kAscii : *encoding_.kind, problem);
    if (!converter) return std::nullopt;
    const std::u16string units = Utf16Of(utf8);
    // A reference is read as its character only in an attribute value (the
    // text between the quotes the writers put around every value); a tag name
    // or an attribute name the encoding cannot hold cannot be written at all.
    std::string bytes;
    std::size_t from = 0;
    bool inValue = false;
    for (std::size_t i = 0; i <= units.size(); ++i) {
        if (i < units.size() && units[i] != u'"') continue;
        if (!AppendConverted(converter.get(), std::u16string_view(units).substr(from, i - from), inValue, bytes)) {
            return std::nullopt;
        }
        if (i < units.size() && !AppendConverted(converter.get(), u"\"", false, bytes)) return std::nullopt;
        inValue = !inValue;
        from = i + 1;
    }
    return bytes;
}

}  // namespace quorvel
