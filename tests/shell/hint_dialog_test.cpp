// The hints window: the tool pages and their texts, Close and "&No more hints",
// shown without a modal loop, placed at the top-left corner and kept there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QDir>
#include <QFile>

#include "platform/profile_setting.h"
#include "shell/hint_dialog.h"

namespace quorvel {
namespace {

// One expected page. The tool number is both the argument of ShowPage and the page index expected
// back, name is the object name of the page's text box, and lines joined with newlines must equal
// its whole text.
struct PageCase {
    int tool;
    const char* name;
    QStringList lines;
};

// Entries are looked up by position, kPages[tool], so each must stand at the index its tool number
// gives. The comparison is exact: the trailing space of a line counts, and an empty string stands
// for a blank line.
const PageCase kPages[] = {
    {0, "Default",
     {"To move an existing HotSpot, click on the ", "inside of the HotSpot and drag it to the desired ", "position.", "",
      "To move an individual point on a polygon, ", "click on the vertex that you desire to move ",
      "and drag it to the desired position. ", "To change the size of a rectangle, click on ",
      "any one of the corners and drag it to the ", "desired position.", "To change the size of a circle, click on ",
      "the circumference of the circle and drag it to the ", "desired position.",
      "", "Press Escape during a drag to put the HotSpot ", "back as it was. With a HotSpot selected, the ", "arrow keys move it by one pixel (with Shift by ", "ten), Tab selects the next one and Delete ", "deletes it."}},
    {1, "1",
     {"To create a polygon shaped HotSpot, click the ", "left mouse button at some point on the edge ",
      "of an area of interest in the image. Move the ", "mouse pointer to another point on the edge of ",
      "the area of interest, tracing its outline. Click ", "again at this second point. Continue clicking ",
      "points until you have outlined all but the final ", "connection back to the first point. To ",
      "complete the polygon, click the right mouse ", "button. Quorvel will finish the last ",
      "edge of the polygon automatically.",
      "", "Enter completes the polygon too. Backspace ", "takes back the last point, and Escape ", "abandons the polygon."}},
    {2, "2",
     {"To create a rectangular shape HotSpot, click ", "on the image where you desire the upper left ",
      "corner of the rectangle to appear. Then drag ", "the mouse to the position where you desire ",
      "the lower right corner of the rectangle to ", "appear, and release the mouse button.",
      "", "Hold Shift while dragging to draw a square. ", "Press Escape before releasing the button to ", "draw nothing."}},
    {3, "3",
     {"To create a circle shaped HotSpot, click on ", "the image where you desire the center of the ",
      "circle to appear. Then drag the mouse to the ", "position where you desire the edge of the ",
      "circle to appear, and release the mouse button.",
      "", "Press Escape before releasing the button to ", "draw nothing."}},
    {4, "4",
     {"To add points to a polygon, click on the ", "inside of the polygon you desire to add points ",
      "to. Then proceed as if you were creating a ", "new polygon shaped HotSpot. To complete ",
      "the polygon, click the right mouse button. ", "Quorvel will finish the last edge of the ",
      "polygon automatically.",
      "", "Backspace takes back the last new point, and ", "Escape puts the polygon back as it was."}},
    {5, "5",
     {"To remove a point from a polygon, click on ", "the vertex you desire to remove. Once the ",
      "polygon is left with fewer than three vertices, it ", "will be removed from the map.",
      "", "Edit > Undo (Ctrl+Z) brings a removed point ", "back. Escape does nothing here: every click ", "is finished at once."}},
    {6, "6",
     {"To trace a region of the picture, point at it: ", "its outline shows as the pointer moves. Click ",
      "to make the outline a polygon shaped HotSpot. ", "The region is every pixel joined to the one ",
      "clicked whose colour is near its colour.", "", "Hold Shift and click to add another region to ",
      "the selected polygon. The Tolerance and ", "Simplify boxes in the status bar set how near ",
      "a colour must be and how closely the outline ", "is followed, in pixels."}},
};

// One window shows all the pages in turn, so the test covers switching pages in a window already
// visible as well as the first showing.
TEST(HintDialog, EachToolShowsItsPageWithItsTextLineByLine) {
    HintWindow hints;
    // Shown in an order that never matches the page order by accident.
    for (int tool : {3, 0, 6, 5, 1, 4, 2}) {
        // Indexes the table without searching for the tool field, so an entry out of place would
        // pair a tool with another tool's text.
        const PageCase& page = kPages[tool];
        SCOPED_TRACE(page.name);
        hints.ShowPage(tool);
        EXPECT_TRUE(hints.isVisible());
        EXPECT_EQ(hints.CurrentPage(), tool);
        // The cast gives null when the current page is not a QPlainTextEdit, and the assertion
        // below ends the test before the pointer is used.
        auto* text = qobject_cast<QPlainTextEdit*>(hints.pages()->currentWidget());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->objectName(), QString::fromLatin1(page.name));
        EXPECT_EQ(text->toPlainText(), page.lines.join('\n'));
        // Word wrap does not add blocks, so this counts real line breaks. Page 5 has eight
        // strings, one of them empty, and must give eight blocks.
        EXPECT_EQ(text->document()->blockCount(), page.lines.size());  // one text line per line
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // The loop visits pages 0 to 6 and would not notice an additional one, so the total is checked
    // as well.
    EXPECT_EQ(hints.pages()->count(), 7);
}

TEST(HintDialog, IsShownWithoutAModalLoopAndGivesCloseTheFocus) {
    HintWindow hints;
    // Focus starts on the other button, so finding it on Close afterwards shows that ShowPage
    // moved it there and that it is not just the initial focus.
    hints.noMoreHintsButton()->setFocus();
    hints.ShowPage(1);
    EXPECT_FALSE(hints.isModal());
    // isModal looks at this window alone; this asks the application whether any modal window is
    // open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The window's own focusWidget is asked, because it remembers the focused child even when the
    // test window is not the active one.
    EXPECT_EQ(hints.focusWidget(), hints.closeButton());
    EXPECT_EQ(hints.windowTitle(), QStringLiteral("HINTS"));
    EXPECT_TRUE(hints.font().bold());
    EXPECT_EQ(hints.noMoreHintsButton()->text(), QStringLiteral("&No more hints"));
    EXPECT_EQ(hints.closeButton()->width(), hints.noMoreHintsButton()->width());
}

TEST(HintDialog, CloseHidesAndKeepsHintsOn) {
    HintWindow hints;
    QSignalSpy noMore(&hints, &HintWindow::noMoreHints);
    hints.ShowPage(2);
    QTest::mouseClick(hints.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(hints.isVisible());
    EXPECT_EQ(noMore.count(), 0);
    // The same window is shown a second time after being hidden, now to be closed with Escape. The
    // spy is not cleared, so its final count of zero covers both ways of closing.
    hints.ShowPage(2);
    QTest::keyClick(&hints, Qt::Key_Escape);
    EXPECT_FALSE(hints.isVisible());
    EXPECT_EQ(noMore.count(), 0);
}

// The window's part: ShowHints is cleared by the signal and written at the end.
TEST(HintDialog, NoMoreHintsThenClosingWritesNo) {
    const QString profile = HintsProfilePath();
    // A file left by an earlier run could hold Hints=NO and fail the assertion below. With no file
    // present, the setting has to read as on.
    QFile::remove(profile);
    bool showHints = ReadHintsSetting().showHints;
    ASSERT_TRUE(showHints);
    HintWindow hints;
    // The lambda changes a local variable by reference. That variable is declared before the
    // window, so it outlives the connection.
    QObject::connect(&hints, &HintWindow::noMoreHints, [&] { showHints = false; });
    hints.ShowPage(0);
    QTest::mouseClick(hints.noMoreHintsButton(), Qt::LeftButton);
    EXPECT_FALSE(hints.isVisible());
    EXPECT_FALSE(showHints);
    EXPECT_EQ(WriteHintsSetting(showHints), QString());
    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The text in the file is checked apart from the read below, since a writer and a reader that
    // agreed on a wrong format would pass a round trip.
    EXPECT_TRUE(file.readAll().contains("Hints=NO\n"));
    EXPECT_FALSE(ReadHintsSetting().showHints);  // the next start shows no hints
    QFile::remove(profile);
}

TEST(HintDialog, StartsAtTheTopLeftCornerAndStaysWhereTheUserMovesIt) {
    HintWindow hints;
    // Placed once, before the first showing. The rest of the test depends on ShowPage leaving the
    // position alone.
    hints.PlaceAtTopLeft();
    hints.ShowPage(0);
    // The available geometry leaves out desktop panels, so the corner need not be 0,0. The frame
    // is compared with it, not the client area inside the frame.
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    EXPECT_EQ(hints.frameGeometry().topLeft(), corner);
    // Stands for the user's move. After closing and showing another page, the window must still be
    // 140 right of and 90 below the corner.
    hints.move(corner + QPoint(140, 90));
    hints.closeButton()->click();
    hints.ShowPage(3);
    EXPECT_EQ(hints.frameGeometry().topLeft(), corner + QPoint(140, 90));
}

}  // namespace
}  // namespace quorvel
