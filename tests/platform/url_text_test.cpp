// URL bytes shown in a text field and taken back: unedited URLs keep their bytes.
#include <gtest/gtest.h>

#include <string>

#include "platform/url_text.h"

namespace quorvel {
namespace {

// Pairs URL bytes with the text a field shows for them. Valid UTF-8 is decoded as such; other
// input is shown as Latin-1, one character for each byte. The way back needs the original bytes as
// well, since the text alone does not tell which encoding it came from.
struct TextCase {
    const char* name;
    std::string bytes;
    bool validUtf8;
    QString shown;
};

class UrlTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(UrlTextTest, ShowsAndGivesBackTheSameBytes) {
    const TextCase& c = GetParam();
    EXPECT_EQ(IsValidUtf8(c.bytes), c.validUtf8);
    EXPECT_EQ(UrlDisplayText(c.bytes), c.shown);
    // For Latin1 the four bytes "caf\xe9" must come back, although the shown text would take five
    // bytes in UTF-8.
    EXPECT_EQ(UrlBytesFromText(UrlDisplayText(c.bytes), c.bytes), c.bytes);
}

// Overlong is a two-byte form of "/", Surrogate would be U+D800 and CutSequence lacks its third
// byte. UTF-8 forbids all three.
INSTANTIATE_TEST_SUITE_P(
    Cases, UrlTextTest,
    ::testing::Values(TextCase{"Empty", "", true, QString()},
                      TextCase{"Ascii", "http://a/b.htm", true, QStringLiteral("http://a/b.htm")},
                      TextCase{"Utf8", "caf\xc3\xa9", true, QStringLiteral(u"caf\u00e9")},
                      TextCase{"Latin1", "caf\xe9", false, QStringLiteral(u"caf\u00e9")},
                      TextCase{"Overlong", "\xc0\xaf", false, QStringLiteral(u"\u00c0\u00af")},
                      TextCase{"Surrogate", "\xed\xa0\x80", false, QStringLiteral(u"\u00ed\u00a0\u0080")},
                      TextCase{"CutSequence", "a\xe2\x82", false, QStringLiteral(u"a\u00e2\u0082")},
                      TextCase{"FourBytes", "\xf0\x9f\x98\x80", true, QStringLiteral(u"\U0001F600")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UrlText, EditedTextIsStoredAsUtf8) {
    EXPECT_EQ(UrlBytesFromText(QStringLiteral(u"caf\u00e9s"), "caf\xe9"), "caf\xc3\xa9s");
    EXPECT_EQ(UrlBytesFromText(QStringLiteral("x"), ""), "x");
    // An emptied field means an empty URL, not a return to the original.
    EXPECT_EQ(UrlBytesFromText(QString(), "caf\xe9"), "");
}

TEST(UrlText, TheSameTextFromAnotherSourceUsesUtf8) {
    // "café" typed while the original was something else is UTF-8, not Latin-1.
    EXPECT_EQ(UrlBytesFromText(QStringLiteral(u"caf\u00e9"), "other"), "caf\xc3\xa9");
}

}  // namespace
}  // namespace quorvel
