// Which encoding a page is read in, as browsers decide it for a file: the byte
// order mark, the <meta> declaration of the first 1024 bytes with the labels
// browsers know, UTF-8 for well-formed UTF-8, windows-1252 for the rest; and
// the page's text with the way back to its bytes.
#include <gtest/gtest.h>

#include <string>

#include "mapfiles/page_encoding.h"
#include "mapfiles/page_text.h"

namespace quorvel {
namespace {

struct SniffCase {
    const char* what;
    std::string page;
    const char* encoding;  // the encoding's name, or "" for a refusal
    std::size_t byteOrderMark;
};

void PrintTo(const SniffCase& c, std::ostream* os) { *os << c.what; }

const SniffCase kSniffCases[] = {
    {"UTF-8 byte order mark", "\xEF\xBB\xBF<meta charset=\"koi8-r\">\xC3\xA9", "UTF-8", 3},
    {"UTF-16LE byte order mark", std::string("\xFF\xFE<\0p\0", 6), "UTF-16LE", 2},
    {"UTF-16BE byte order mark", std::string("\xFE\xFF\0<\0p", 6), "UTF-16BE", 2},
    {"meta charset", "<html><head><meta charset=\"windows-1251\">", "windows-1251", 0},
    {"latin1 is windows-1252", "<meta charset=latin1>", "windows-1252", 0},
    {"iso-8859-1 is windows-1252", "<META CHARSET='ISO-8859-1'>", "windows-1252", 0},
    {"shift_jis label", "<meta charset=\" shift_jis \">", "Shift_JIS", 0},
    {"gb2312 is GBK", "<meta charset=gb2312>", "GBK", 0},
    {"http-equiv with content",
     "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">", "EUC-KR", 0},
    {"content before http-equiv", "<meta content='text/html;charset=\"big5\"' http-equiv=content-type>", "Big5", 0},
    {"content without http-equiv is no declaration", "<meta content=\"text/html; charset=koi8-r\">\xC3\xA9",
     "UTF-8", 0},
    {"a declaration inside a comment is none", "<!-- <meta charset=koi8-r> --><p>\xE9", "windows-1252", 0},
    {"a comment closed by <!-->", "<!--><meta charset=koi8-r>", "KOI8-R", 0},
    {"inside another tag's attribute is none", "<p title=\"<meta charset=koi8-r>\">\xE9", "windows-1252", 0},
    {"the first declaration counts", "<meta charset=euc-jp><meta charset=koi8-r>", "EUC-JP", 0},
    {"a repeated attribute counts once", "<meta charset=euc-jp charset=koi8-r>", "EUC-JP", 0},
    {"UTF-16 declared is UTF-8", "<meta charset=utf-16le>", "UTF-8", 0},
    {"x-user-defined is windows-1252", "<meta charset=x-user-defined>", "windows-1252", 0},
    {"past the first 1024 bytes is too late", std::string(1100, ' ') + "<meta charset=koi8-r>", "UTF-8", 0},
    {"no declaration, well-formed UTF-8", "<p>Caf\xC3\xA9 \xF0\x9F\x98\x80</p>", "UTF-8", 0},
    {"no declaration, Latin-1 bytes", "<p>Caf\xE9</p>", "windows-1252", 0},
    {"an overlong form is no UTF-8", "<p>\xC0\xAF</p>", "windows-1252", 0},
    {"a surrogate is no UTF-8", "<p>\xED\xA0\x80</p>", "windows-1252", 0},
    {"a sequence cut at the end is no UTF-8", "<p>\xE6\x97", "windows-1252", 0},
    {"an unknown label", "<meta charset=\"x-klingon\">", "", 0},
    {"an unknown label and a known one", "<meta charset=\"x-klingon\"><meta charset=koi8-u>", "KOI8-U", 0},
    {"the replacement encoding", "<meta charset=iso-2022-kr>", "", 0},
};

class Sniffing : public ::testing::TestWithParam<SniffCase> {};

TEST_P(Sniffing, FindsTheEncodingABrowserTakes) {
    const SniffCase& c = GetParam();
    const SniffedEncoding sniffed = SniffPageEncoding(c.page);
    if (std::string(c.encoding).empty()) {
        EXPECT_FALSE(sniffed.encoding.has_value());
        EXPECT_NE(sniffed.problem.find("\""), std::string::npos) << sniffed.problem;
        return;
    }
    ASSERT_TRUE(sniffed.encoding.has_value()) << sniffed.problem;
    EXPECT_EQ(sniffed.encoding->kind->name, c.encoding);
    EXPECT_EQ(sniffed.encoding->byteOrderMark, c.byteOrderMark);
}

INSTANTIATE_TEST_SUITE_P(Pages, Sniffing, ::testing::ValuesIn(kSniffCases),
                         [](const ::testing::TestParamInfo<SniffCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(Sniffing, NamesTheUnknownLabelAsThePageGivesIt) {
    const SniffedEncoding sniffed = SniffPageEncoding("<meta charset=\" x-klingon \">");
    EXPECT_EQ(sniffed.problem, "the page declares the encoding \"x-klingon\", which Quorvel does not know");
}

PageText Decoded(const std::string& bytes) {
    std::string problem;
    std::optional<PageText> text = PageText::Decode(bytes, problem);
    EXPECT_TRUE(text.has_value()) << problem;
    return std::move(*text);
}

// Each character of the text leads back to where it starts in the bytes,
// whatever the lengths of the characters before it.
TEST(PageTextPositions, LeadBackToTheBytesOfEachCharacter) {
    const std::string latin = "<meta charset=latin1><p>\xE9t\xE9</p>";
    const PageText l = Decoded(latin);
    EXPECT_EQ(l.Utf8(), "<meta charset=latin1><p>\xC3\xA9t\xC3\xA9</p>");
    const std::size_t p = l.Utf8().find("</p>");
    EXPECT_EQ(l.BytePosition(p), latin.find("</p>"));
    EXPECT_EQ(l.BytePosition(l.Utf8().find('t', 20)), latin.find('t', 20));
    EXPECT_EQ(l.BytePosition(0), 0u);
    EXPECT_EQ(l.BytePosition(l.Utf8().size()), latin.size());

    const std::string utf16(std::string("\xFF\xFE<\0p\0>\0\x3D\xD8\x00\xDE<\0/\0", 16));  // "<p>" U+1F600 "</"
    const PageText u = Decoded(utf16);
    EXPECT_EQ(u.Utf8(), "<p>\xF0\x9F\x98\x80</");
    EXPECT_EQ(u.BytePosition(0), 2u);
    EXPECT_EQ(u.BytePosition(3), 8u);
    EXPECT_EQ(u.BytePosition(7), 12u);
    EXPECT_EQ(u.BytePosition(9), 16u);

    // Bytes that are no UTF-8 in a page declared UTF-8 are U+FFFD, one each.
    const std::string bad = "<meta charset=utf-8><p>\xFF\xFE</p>";
    const PageText b = Decoded(bad);
    EXPECT_EQ(b.Utf8(), "<meta charset=utf-8><p>\xEF\xBF\xBD\xEF\xBF\xBD</p>");
    EXPECT_EQ(b.BytePosition(b.Utf8().find("</p>")), bad.find("</p>"));

    // A short text outlives the move out of Decode (short strings keep their
    // characters in the object itself).
    EXPECT_EQ(Decoded("\xF5").Utf8(), "\xC3\xB5");

    // Well-formed UTF-8 is read in place.
    const std::string plain = "<p>Caf\xC3\xA9</p>";
    EXPECT_EQ(Decoded(plain).Utf8().data(), plain.data());
}

// "v" with the text as a quoted value, as the writers write every value.
std::string Value(const std::string& text) { return "v=\"" + text + "\""; }

TEST(PageTextEncoding, WritesWhatTheEncodingCannotHoldInAValueAsReferences) {
    EXPECT_EQ(Decoded("<meta charset=latin1>").Encode(Value("Caf\xC3\xA9 \xE2\x82\xAC \xE2\x98\x83")),
              Value("Caf\xE9 \x80 &#9731;"));
    EXPECT_EQ(Decoded("<meta charset=koi8-r>").Encode(Value("\xD0\x96 \xC3\xA9")), Value("\xF6 &#233;"));
    EXPECT_EQ(Decoded("<meta charset=shift_jis>").Encode(Value("\xE6\x97\xA5 \xF0\x9F\x98\x80")),
              Value("\x93\xFA &#128512;"));
    EXPECT_EQ(Decoded(std::string("\xFE\xFF\0<", 4)).Encode("a\xE2\x82\xAC"), std::string("\0a\x20\xAC", 4));
    EXPECT_EQ(Decoded("<p>\xC3\xA9").Encode("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Decoded("<meta charset=utf-8><p>").Encode("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
    // A page of ASCII that declares nothing is UTF-8 to some browsers and
    // windows-1252 to others: it stays ASCII.
    EXPECT_EQ(Decoded("<p>").Encode(Value("Caf\xC3\xA9 \xF0\x9F\x98\x80")), Value("Caf&#233; &#128512;"));
    // Outside a value a reference would stay a reference: such a text cannot
    // be written; what the encoding holds can.
    EXPECT_EQ(Decoded("<meta charset=latin1>").Encode("<area d\xE2\x98\x83=\"x\">"), std::nullopt);
    EXPECT_EQ(Decoded("<meta charset=latin1>").Encode("<area d\xC3\xA9=\"\xE2\x98\x83\">"),
              "<area d\xE9=\"&#9731;\">");
}

}  // namespace
}  // namespace quorvel
