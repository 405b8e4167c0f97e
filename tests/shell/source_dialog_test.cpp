// The Map Source dialog through its widgets: the three memos, the cut of long
// lines, Copy from the page on show only, Esc as the Copy key, the page kept
// between showings.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/source_dialog.h"
#include "platform/help_viewer.h"
#include "platform/url_text.h"
#include "support/example_map.h"
#include "support/modal_script.h"

namespace quorvel {
namespace {

using testing::ModalScript;

// Opens the Map Source dialog on a map document and compares the text of its HTML, NCSA and CERN
// pages, and what Copy puts on the clipboard. A test builds a MapModel, queues a step that ends by
// clicking Close, and calls Show, which returns once the dialog has closed. The pages keep their
// text after that, so many expectations read them afterwards, while clipboard and page on show are
// read inside the step. SourcePageText, which joins and cuts the lines, is also tested without a
// dialog.
QString Text(QPlainTextEdit* memo) { return memo->toPlainText(); }

// The lines as the page holds them (toPlainText would turn a no-break space
// into a blank).
QStringList Lines(QPlainTextEdit* memo) {
    // An empty document still has one block, so the result holds at least one line, possibly
    // empty.
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) lines << block.text();
    return lines;
}

// Selects `count` characters of line `line` from column `column` on.
void SelectInLine(QPlainTextEdit* memo, int line, int column, int count) {
    // The cursor starts at the beginning of the line. The first move takes the anchor along, the
    // second leaves it behind and so makes the selection. A count past the end of the line would
    // run on into the next one, as the line break counts as a character. The memo gets the
    // selection only through setTextCursor, because this cursor is separate from its own.
    QTextCursor cursor(memo->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, count);
    memo->setTextCursor(cursor);
}

// Finds a page by its caption, so the tests do not depend on the order of the tabs; -1 if there is
// none.
int PageIndex(QTabWidget* notebook, const QString& name) {
    for (int i = 0; i < notebook->count(); ++i) {
        if (notebook->tabText(i) == name) return i;
    }
    return -1;
}

class SourceDialogTest : public ::testing::Test {
protected:
    // Blocks until the dialog closes, so the script must be complete beforehand and its last step
    // must close the dialog. Calling it twice in a test shows the same dialog again.
    void Show(const MapModel& doc, ModalScript& script) {
        dlg.ShowSource(doc, testing::kExampleImage);
        EXPECT_TRUE(script.AllStepsRan()) << script.Report();
        EXPECT_TRUE(script.Failures().empty()) << script.Report();
    }

    SourceDialog dlg;
};

TEST_F(SourceDialogTest, MemosHoldTheWorkedExampleInThreeFormats) {
    const MapModel doc = testing::ExampleMap();
    QStringList pages;
    QString shownPage;
    QWidget* focus = nullptr;
    ModalScript script;
    script.On<SourceDialog>("source", [&](SourceDialog* d) {
        for (int i = 0; i < d->pages->count(); ++i) pages << d->pages->tabText(i);
        shownPage = d->pages->tabText(d->pages->currentIndex());
        focus = d->focusWidget();
        d->closeButton->click();
    });
    Show(doc, script);
    EXPECT_EQ(pages, QStringList({"HTML", "NCSA", "CERN"}));
    EXPECT_EQ(shownPage, "HTML");
    EXPECT_EQ(focus, dlg.closeButton);
    // The circle shows how the formats differ. NCSA gives the centre and a point on the edge,
    // 200,150 and 203,154; that point is 3 across and 4 down, which is the radius 5 written on the
    // other two pages. NCSA shape lines put the URL before the points and end in a blank.
    EXPECT_EQ(Text(dlg.ncsaPage),
              "rect a.htm 10,20 110,80 \ncircle b.htm 200,150 203,154 \npoly c.htm 5,5 60,5 30,40 \n"
              "default index.htm");
    EXPECT_EQ(Text(dlg.cernPage),
              "rect (10,20) (110,80) a.htm\ncircle (200,150) 5 b.htm\npoly (5,5) (60,5) (30,40) c.htm\n"
              "default index.htm");
    EXPECT_EQ(Text(dlg.htmlPage),
              "<img src=\"LOGO.GIF\" usemap=\"#nav\">\n<map name=\"nav\">\n"
              "<area shape=\"rect\" coords=\"10,20,110,80\" href=\"a.htm\">\n"
              "<area shape=\"circle\" coords=\"200,150,5\" href=\"b.htm\">\n"
              "<area shape=\"polygon\" coords=\"5,5,60,5,30,40\" href=\"c.htm\">\n"
              "<area shape=\"default\" href=\"index.htm\">\n</map>");
    for (QPlainTextEdit* memo : {dlg.ncsaPage, dlg.cernPage, dlg.htmlPage}) {
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
}

// Without a name the map is called "map" in both places, and without a default URL the HTML page
// still has a default area, with nohref. The other two formats then have no line at all.
TEST_F(SourceDialogTest, EmptyMapShowsOnlyTheHtmlFrame) {
    MapModel doc;
    ModalScript script;
    script.On<SourceDialog>("source", [](SourceDialog* d) { d->closeButton->click(); });
    Show(doc, script);
    EXPECT_EQ(Text(dlg.ncsaPage), "");
    EXPECT_EQ(Text(dlg.cernPage), "");
    EXPECT_EQ(Text(dlg.htmlPage),
              "<img src=\"LOGO.GIF\" usemap=\"#map\">\n<map name=\"map\">\n<area shape=\"default\" nohref>\n</map>");
}

// A polygon of 40 points: its lines run far past 255 characters and are shown
// whole.
TEST_F(SourceDialogTest, LongLinesAreShownWhole) {
    MapModel doc;
    std::vector<std::int16_t> values;
    for (int i = 0; i < 40; ++i) {
        values.push_back(static_cast<std::int16_t>(100 + i));
        values.push_back(static_cast<std::int16_t>(200 + i));
    }
    const std::string url = "http://example.org/a/long/target.htm";
    // Passes the index of the last value, not their number: 40 points make 80 values, so 79.
    doc.AppendHotSpot(HotSpotKind::Polygon, values, static_cast<std::int16_t>(values.size() - 1), &url);
    // The expected lines are put together here by hand: NCSA has the URL first and a blank after
    // the last point, CERN has the URL last.
    std::string ncsa = "poly " + url + " ";
    std::string cern = "poly ";
    for (int i = 0; i < 40; ++i) {
        ncsa += std::to_string(100 + i) + "," + std::to_string(200 + i) + " ";
        cern += "(" + std::to_string(100 + i) + "," + std::to_string(200 + i) + ") ";
    }
    cern += url;
    // Makes sure the example still tests something: 40 points of 8 characters come to 320 before
    // the URL is added.
    ASSERT_GT(ncsa.size(), 255u);
    ModalScript script;
    script.On<SourceDialog>("source", [](SourceDialog* d) { d->closeButton->click(); });
    Show(doc, script);
    EXPECT_EQ(Text(dlg.ncsaPage).toStdString(), ncsa);
    EXPECT_EQ(Text(dlg.cernPage).toStdString(), cern);
}

// A URL of another encoding (Latin-1 here, with a no-break space) shows as the
// URL field shows it, one character per byte, and Copy copies those
// characters; a UTF-8 line beside it stays UTF-8.
TEST_F(SourceDialogTest, ATextThatIsNotUtf8ShowsAndCopiesAsTheUrlFieldShowsIt) {
    MapModel doc;
    HotSpot latin;
    latin.Kind = HotSpotKind::Rectangle;
    latin.Coords = {10, 20, 110, 80};
    // In Latin-1 these two bytes are an e-acute and a no-break space; as UTF-8 they are not valid,
    // which forces the other way of showing the line.
    latin.URL = "caf\xe9\xa0menu.htm";
    HotSpot utf8 = latin;
    utf8.URL = "caf\xc3\xa9.htm";
    doc.HotSpots = {latin, utf8};
    const QString latinShown = UrlDisplayText(latin.URL);
    // Fatal, because the expected lines below are built from this text.
    ASSERT_EQ(latinShown, QString::fromUtf8("caf\xc3\xa9\xc2\xa0menu.htm"));
    QStringList ncsa, cern, html;
    QString copied;
    ModalScript script;
    script.On<SourceDialog>("source", [&](SourceDialog* d) {
        ncsa = Lines(d->ncsaPage);
        cern = Lines(d->cernPage);
        html = Lines(d->htmlPage);
        d->pages->setCurrentIndex(PageIndex(d->pages, "NCSA"));
        // Selects the line to its end, including the blank that closes an NCSA shape line.
        SelectInLine(d->ncsaPage, 0, 0, static_cast<int>(ncsa[0].size()));
        d->copyButton->click();
        copied = QApplication::clipboard()->text();
        d->closeButton->click();
    });
    Show(doc, script);
    ASSERT_EQ(ncsa.size(), 2);
    EXPECT_EQ(ncsa[0].toStdString(), ("rect " + latinShown + " 10,20 110,80 ").toStdString());
    EXPECT_EQ(ncsa[1].toStdString(), "rect caf\xc3\xa9.htm 10,20 110,80 ");
    EXPECT_EQ(cern[0].toStdString(), ("rect (10,20) (110,80) " + latinShown).toStdString());
    // Index 2, as the img and map lines come before the first area.
    EXPECT_EQ(html[2].toStdString(),
              ("<area shape=\"rect\" coords=\"10,20,110,80\" href=\"" + latinShown + "\">").toStdString());
    EXPECT_EQ(copied.toStdString(), ncsa[0].toStdString());
    // A replacement character would mean that the bytes had been decoded as UTF-8 after all.
    EXPECT_FALSE(copied.contains(QChar::ReplacementCharacter));
}

TEST(SourcePageTextTest, KeepsEachLineUpTo64KiBInWholeCharacters) {
    // The single "a" shifts the two-byte letters to odd offsets, so the limit falls in the middle
    // of one. The line must then stop one byte earlier, at kMaxTextBytes - 1. The line of "x" has
    // no such problem and keeps exactly the limit. The lines are joined by line breaks, with none
    // after the last.
    std::string wide = "a";
    for (std::size_t i = 0; i < kMaxTextBytes; ++i) wide += "\xc3\xa4";  // a-umlaut
    const std::string text = SourcePageText({std::string(kMaxTextBytes + 1, 'x'), "short", wide}).toStdString();
    EXPECT_EQ(text, std::string(kMaxTextBytes, 'x') + "\nshort\n" + wide.substr(0, kMaxTextBytes - 1));
}

// Copy takes the selection of the page on show, even when another page's memo
// holds a selection too; Esc does the same and leaves the dialog open; with
// nothing selected the clipboard keeps its text.
TEST_F(SourceDialogTest, CopyTakesTheVisiblePagesSelectionOnly) {
    const MapModel doc = testing::ExampleMap();
    QString afterButton, afterEscape, afterEmptySelection;
    bool openAfterEscape = false;
    ModalScript script;
    script.On<SourceDialog>("source", [&](SourceDialog* d) {
        // A known text to start from, so that a Copy that did nothing would show up as
        // "untouched".
        QApplication::clipboard()->setText("untouched");
        SelectInLine(d->htmlPage, 1, 0, 16);  // in the HTML memo: <map name="nav">
        d->pages->setCurrentIndex(PageIndex(d->pages, "CERN"));
        SelectInLine(d->cernPage, 1, 7, 9);   // (200,150)
        QTest::mouseClick(d->copyButton, Qt::LeftButton);
        afterButton = QApplication::clipboard()->text();

        d->pages->setCurrentIndex(PageIndex(d->pages, "HTML"));
        // Nothing is selected anew here: the HTML page has kept its selection while CERN was on
        // show, and Escape copies that. A QDialog normally closes on Escape, hence the visibility
        // check.
        QTest::keyClick(d->htmlPage, Qt::Key_Escape);
        afterEscape = QApplication::clipboard()->text();
        openAfterEscape = d->isVisible();

        d->pages->setCurrentIndex(PageIndex(d->pages, "NCSA"));
        // Moving the cursor drops any selection. The key then goes to the dialog itself, and the
        // clipboard must still hold the text from the Escape before.
        d->ncsaPage->moveCursor(QTextCursor::Start);
        QTest::keyClick(d, Qt::Key_Escape);
        afterEmptySelection = QApplication::clipboard()->text();
        d->closeButton->click();
    });
    Show(doc, script);
    EXPECT_EQ(afterButton, "(200,150)");
    EXPECT_EQ(afterEscape, "<map name=\"nav\">");
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(afterEmptySelection, "<map name=\"nav\">");
    EXPECT_EQ(dlg.copyButton->text(), "&Copy");
    EXPECT_EQ(dlg.closeButton->text(), "C&lose");
}

TEST_F(SourceDialogTest, CopyOfLinesGivesPlainTextWithLineBreaks) {
    const MapModel doc = testing::ExampleMap();
    QStringList formats;
    QString copied;
    ModalScript script;
    script.On<SourceDialog>("source", [&](SourceDialog* d) {
        d->pages->setCurrentIndex(PageIndex(d->pages, "NCSA"));
        // Starts at the third line, the polygon; Down and EndOfBlock then stretch the selection to
        // the end of the default line.
        QTextCursor cursor(d->ncsaPage->document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        d->ncsaPage->setTextCursor(cursor);
        d->copyButton->click();
        copied = QApplication::clipboard()->text();
        formats = QApplication::clipboard()->mimeData()->formats();
        d->closeButton->click();
    });
    Show(doc, script);
    // Qt separates the lines of a selection with its own paragraph character, so this checks that
    // an ordinary line break reaches the clipboard.
    EXPECT_EQ(copied, "poly c.htm 5,5 60,5 30,40 \ndefault index.htm");
    EXPECT_EQ(formats, QStringList({"text/plain"}));
}

// The dialog lives for the whole run: the page on show when it closed is the
// page it opens on, and a new Source command refills the memos.
TEST_F(SourceDialogTest, NotebookKeepsItsPageAndMemosAreRefilled) {
    MapModel doc = testing::ExampleMap();
    ModalScript first;
    first.On<SourceDialog>("source", [](SourceDialog* d) {
        d->pages->setCurrentIndex(PageIndex(d->pages, "CERN"));
        d->closeButton->click();
    });
    Show(doc, first);

    // Takes out the rectangle and the default URL between the showings, so text left over from the
    // first would show up in the comparison at the end.
    doc.RemoveHotSpot(0);
    doc.DefaultURL.clear();
    QString page;
    int helpTopic = -1;
    ModalScript second;
    second.On<SourceDialog>("source", [&](SourceDialog* d) {
        page = d->pages->tabText(d->pages->currentIndex());
        // Help leaves the dialog open, so the step still has to click Close.
        d->helpButton->click();
        helpTopic = CurrentHelpTopic();
        d->closeButton->click();
    });
    Show(doc, second);
    EXPECT_EQ(page, "CERN");
    EXPECT_EQ(helpTopic, 240);
    EXPECT_EQ(Text(dlg.cernPage), "circle (200,150) 5 b.htm\npoly (5,5) (60,5) (30,40) c.htm");
}

}  // namespace
}  // namespace quorvel
