// A URL field gives back the bytes it was given until the user changes its text.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "shell/url_field.h"

namespace quorvel {
namespace {

TEST(UrlField, UneditedTextGivesBackTheOriginalBytes) {
    QLineEdit field;
    SetUrlFieldText(&field, "caf\xe9");
    EXPECT_EQ(field.text(), QStringLiteral(u"caf\u00e9"));
    EXPECT_EQ(UrlFieldBytes(&field), "caf\xe9");
}

TEST(UrlField, TypingStoresUtf8AndUndoingTheTypingGivesTheBytesBack) {
    QLineEdit field;
    field.show();
    SetUrlFieldText(&field, "caf\xe9");
    field.setFocus();
    field.end(false);
    QTest::keyClicks(&field, "s");
    EXPECT_EQ(UrlFieldBytes(&field), "caf\xc3\xa9s");
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(UrlFieldBytes(&field), "caf\xe9");
}

TEST(UrlField, TheChangeHandlerAlreadySeesTheNewBytes) {
    QLineEdit field;
    SetUrlFieldText(&field, "http://old/");
    std::vector<std::string> seen;
    QObject::connect(&field, &QLineEdit::textChanged, [&] { seen.push_back(UrlFieldBytes(&field)); });
    SetUrlFieldText(&field, "\xe9");
    SetUrlFieldText(&field, "\xc3\xa9");  // the same text: no change signal, new bytes
    EXPECT_EQ(seen, std::vector<std::string>{"\xe9"});
    EXPECT_EQ(UrlFieldBytes(&field), "\xc3\xa9");
}

TEST(UrlField, TextSetWithoutBytesIsUtf8) {
    QLineEdit field;
    field.setText(QStringLiteral(u"\u00e9"));
    EXPECT_EQ(UrlFieldBytes(&field), "\xc3\xa9");
}

}  // namespace
}  // namespace quorvel
