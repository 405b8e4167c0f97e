/*
 * Finds the encoding that a page's label stands for. One constant table pairs each encoding with
 * its labels, and an index made from it at the first lookup leads from a label to its row. A
 * lookup trims and lower-cases the label before it searches the index. The index and the pointers
 * handed out refer into the table, so the table must stay unchanged once it is built.
 */
#include "mapfiles/encoding_labels.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorvel {

namespace {

// One row of the table. Its labels must be in lower case with no blanks around them, because
// EncodingOfLabel searches for the trimmed, lower-cased form and would not find any other
// spelling.
struct LabelledEncoding {
    PageEncodingKind kind;
    std::vector<std::string_view> labels;
};

// The labels browsers know, each encoding with the converter that reads it as
// browsers do (Shift_JIS as windows-31j, EUC-KR as windows-949, Big5 with the
// Hong Kong additions, GBK as its Windows code page).
const std::vector<LabelledEncoding>& Encodings() {
    // Built at the first call and constant from then on; the string views point at literals, which
    // last as long as the program. In each row the reported name comes first and the converter
    // second, and the two can differ: Big5 is read with Big5-HKSCS. A row with a null converter
    // still has labels, so looking one up gives a kind that is not null but cannot be converted, a
    // different answer from that for an unknown label.
    static const std::vector<LabelledEncoding> encodings = {
        {{"UTF-8", "UTF-8"},
         {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"}},
        {{"IBM866", "IBM866"}, {"866", "cp866", "csibm866", "ibm866"}},
        {{"ISO-8859-2", "ISO-8859-2"},
         {"csisolatin2", "iso-8859-2", "iso-ir-101", "iso8859-2", "iso88592", "iso_8859-2", "iso_8859-2:1987", "l2",
          "latin2"}},
        {{"ISO-8859-3", "ISO-8859-3"},
         {"csisolatin3", "iso-8859-3", "iso-ir-109", "iso8859-3", "iso88593", "iso_8859-3", "iso_8859-3:1988", "l3",
          "latin3"}},
        {{"ISO-8859-4", "ISO-8859-4"},
         {"csisolatin4", "iso-8859-4", "iso-ir-110", "iso8859-4", "iso88594", "iso_8859-4", "iso_8859-4:1988", "l4",
          "latin4"}},
        {{"ISO-8859-5", "ISO-8859-5"},
         {"csisolatincyrillic", "cyrillic", "iso-8859-5", "iso-ir-144", "iso8859-5", "iso88595", "iso_8859-5",
          "iso_8859-5:1988"}},
        {{"ISO-8859-6", "ISO-8859-6"},
         {"arabic", "asmo-708", "csiso88596e", "csiso88596i", "csisolatinarabic", "ecma-114", "iso-8859-6",
          "iso-8859-6-e", "iso-8859-6-i", "iso-ir-127", "iso8859-6", "iso88596", "iso_8859-6", "iso_8859-6:1987"}},
        {{"ISO-8859-7", "ISO-8859-7"},
         {"csisolatingreek", "ecma-118", "elot_928", "greek", "greek8", "iso-8859-7", "iso-ir-126", "iso8859-7",
          "iso88597", "iso_8859-7", "iso_8859-7:1987", "sun_eu_greek"}},
        {{"ISO-8859-8", "ISO-8859-8"},
         {"csiso88598e", "csisolatinhebrew", "hebrew", "iso-8859-8", "iso-8859-8-e", "iso-ir-138", "iso8859-8",
          "iso88598", "iso_8859-8", "iso_8859-8:1988", "visual"}},
        {{"ISO-8859-8-I", "ISO-8859-8"}, {"csiso88598i", "iso-8859-8-i", "logical"}},
        {{"ISO-8859-10", "ISO-8859-10"},
         {"csisolatin6", "iso-8859-10", "iso-ir-157", "iso8859-10", "iso885910", "l6", "latin6"}},
        {{"ISO-8859-13", "ISO-8859-13"}, {"iso-8859-13", "iso8859-13", "iso885913"}},
        {{"ISO-8859-14", "ISO-8859-14"}, {"iso-8859-14", "iso8859-14", "iso885914"}},
        {{"ISO-8859-15", "ISO-8859-15"},
         {"csisolatin9", "iso-8859-15", "iso8859-15", "iso885915", "iso_8859-15", "l9"}},
        {{"ISO-8859-16", nullptr}, {"iso-8859-16"}},
        {{"KOI8-R", "KOI8-R"}, {"cskoi8r", "koi", "koi8", "koi8-r", "koi8_r"}},
        {{"KOI8-U", "KOI8-U"}, {"koi8-ru", "koi8-u"}},
        {{"macintosh", "macintosh"}, {"csmacintosh", "mac", "macintosh", "x-mac-roman"}},
        {{"windows-874", "windows-874"},
         {"dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620", "windows-874"}},
        {{"windows-1250", "windows-1250"}, {"cp1250", "windows-1250", "x-cp1250"}},
        {{"windows-1251", "windows-1251"}, {"cp1251", "windows-1251", "x-cp1251"}},
        {{"windows-1252", "windows-1252"},
         {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1", "iso-ir-100",
          "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1", "us-ascii", "windows-1252",
          "x-cp1252"}},
        {{"windows-1253", "windows-1253"}, {"cp1253", "windows-1253", "x-cp1253"}},
        {{"windows-1254", "windows-1254"},
         {"cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599", "iso_8859-9",
          "iso_8859-9:1989", "l5", "latin5", "windows-1254", "x-cp1254"}},
        {{"windows-1255", "windows-1255"}, {"cp1255", "windows-1255", "x-cp1255"}},
        {{"windows-1256", "windows-1256"}, {"cp1256", "windows-1256", "x-cp1256"}},
        {{"windows-1257", "windows-1257"}, {"cp1257", "windows-1257", "x-cp1257"}},
        {{"windows-1258", "windows-1258"}, {"cp1258", "windows-1258", "x-cp1258"}},
        {{"x-mac-cyrillic", "x-mac-cyrillic"}, {"x-mac-cyrillic", "x-mac-ukrainian"}},
        {{"GBK", "GBK"},
         {"chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312", "gb_2312-80", "gbk", "iso-ir-58",
          "x-gbk"}},
        {{"gb18030", "gb18030"}, {"gb18030"}},
        {{"Big5", "Big5-HKSCS"}, {"big5", "big5-hkscs", "cn-big5", "csbig5", "x-x-big5"}},
        {{"EUC-JP", "EUC-JP"}, {"cseucpkdfmtjapanese", "euc-jp", "x-euc-jp"}},
        {{"ISO-2022-JP", "ISO-2022-JP"}, {"csiso2022jp", "iso-2022-jp"}},
        {{"Shift_JIS", "windows-31j"},
         {"csshiftjis", "ms932", "ms_kanji", "shift-jis", "shift_jis", "sjis", "windows-31j", "x-sjis"}},
        {{"EUC-KR", "windows-949"},
         {"cseuckr", "csksc56011987", "euc-kr", "iso-ir-149", "korean", "ks_c_5601-1987", "ks_c_5601-1989",
          "ksc5601", "ksc_5601", "windows-949"}},
        {{"replacement", nullptr},
         {"csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-kr", "replacement"}},
        {{"UTF-16BE", "UTF-16BE"}, {"unicodefffe", "utf-16be"}},
        {{"UTF-16LE", "UTF-16LE"},
         {"csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16", "utf-16le"}},
        {{"x-user-defined", nullptr}, {"x-user-defined"}},
    };
    return encodings;
}

// Views serve as keys without copying the labels, since their text outlives the map.
const std::unordered_map<std::string_view, const PageEncodingKind*>& LabelIndex() {
    static const auto index = [] {
        std::unordered_map<std::string_view, const PageEncodingKind*> labels;
        for (const LabelledEncoding& encoding : Encodings()) {
            // If a label stood in two rows, emplace would keep the earlier one. The stored address
            // is that of the row in the static vector, which is why the outer loop takes rows by
            // reference: the address of a copy would dangle after each round.
            for (const std::string_view label : encoding.labels) labels.emplace(label, &encoding.kind);
        }
        return labels;
    }();
    return index;
}

// Only for labels known to be in the table, since the result is followed without a null test.
// Whoever removes or respells one of the labels used at the end of the file must change the call
// there too.
const PageEncodingKind& Named(std::string_view name) {
    const PageEncodingKind* kind = EncodingOfLabel(name);
    return *kind;
}

// A vertical tab or a no-break space is not a blank here, so a label with one at its edge stays
// unknown.
bool IsAsciiBlank(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

}  // namespace

const PageEncodingKind* EncodingOfLabel(std::string_view label) {
    while (!label.empty() && IsAsciiBlank(label.front())) label.remove_prefix(1);
    while (!label.empty() && IsAsciiBlank(label.back())) label.remove_suffix(1);
    std::string lower(label);
    // Folds A to Z alone, whatever the locale, and leaves other bytes as they are: "Latin1"
    // becomes "latin1" and leads to windows-1252.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const auto found = LabelIndex().find(lower);
    // The result points into the table and not into the local copy, so it stays valid after the
    // return and the caller must not free it. An empty or all-blank label matches no row and gives
    // null.
    return found == LabelIndex().end() ? nullptr : found->second;
}

const PageEncodingKind& Utf8Encoding() { return Named("utf-8"); }
// The bare label "utf-16" leads to this same little-endian row.
const PageEncodingKind& Utf16LeEncoding() { return Named("utf-16le"); }
const PageEncodingKind& Utf16BeEncoding() { return Named("utf-16be"); }
const PageEncodingKind& Windows1252Encoding() { return Named("windows-1252"); }

}  // namespace quorvel
