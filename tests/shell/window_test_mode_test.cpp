// Test mode through the real window: View > Test Map and its key, the link
// cursor and the highlight over the area a browser takes, the tool tip, the
// report of a click, nothing editable meanwhile, and everything as it was
// after leaving.
#include <QAction>
#include <QDockWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>

#include "editing/map_canvas.h"
#include "map_window_fixture.h"
#include "shell/hotspot_list_dock.h"
#include "shell/test_mode.h"

namespace quorvel::testsupport {
namespace {

using testing::MakeCircle;
using testing::MakeRect;

// Drives test mode through the window's menu, keys and mouse, and reads back what a user would
// see: the highlighted area, the cursor, the tool tip, the click report and the paint box's image.
// The fixture loads the same map of three areas before each test and gives it a page name and a
// Default URL. A test then switches the mode on, sends pointer events and compares. Some tests
// change the document while the mode is on, and the answers must follow it.
HotSpot Titled(HotSpot h, const std::string& title, const std::string& alt) {
    h.Attributes.push_back({"title", title});
    h.Alt = alt;
    return h;
}

// An area without href is still hit, so it answers with no link instead of letting the pointer
// fall through to the Default URL.
HotSpot WithoutHref(HotSpot h) {
    h.URL.clear();
    h.HrefLeftOut = true;
    return h;
}

// Front first: a circle over a rectangle, an area without href beside them.
const std::vector<HotSpot> kMap = {
    Titled(MakeCircle(60, 60, 80, 60, "sub/ring.html"), "The ring", "Ring"),  // radius 20
    MakeRect(40, 40, 120, 120, "square.html"),
    WithoutHref(MakeRect(150, 20, 200, 60)),
};

class WindowTestModeTest : public MapWindowTest {
protected:
    // No page is written under this path here; its folder serves as the base for relative URLs, so
    // that sub/ring.html is expected as Base() followed by sub/ring.html.
    void SetUp() override {
        MapWindowTest::SetUp();
        StartWith(kMap);
        Doc().DefaultURL = "home.html";
        Doc().MapFileName = (workFolder.path() + "/site/page.html").toStdString();
        Doc().MapUntitled = false;
        Doc().MapType = MapType::HTML;
    }

    TestMode* Mode() { return window->findChild<TestMode*>(); }

    void ToggleByKey() {
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        RunIdlePeriod();
    }

    // The help event is sent straight to the paint box, so no hover delay has to pass. It needs
    // the same point in widget and in screen coordinates. An empty result means that no tip is
    // showing.
    QString ToolTipAt(QPoint p) {
        QHelpEvent help(QEvent::ToolTip, p, Box()->mapToGlobal(p));
        QCoreApplication::sendEvent(Box(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QString ClickAt(QPoint p) {
        Mouse().MoveTo(p);
        Mouse().Click(p);
        return Mode()->LastReport();
    }

    QString Base() { return QUrl::fromLocalFile(workFolder.path() + "/site/").toString(); }
};

TEST_F(WindowTestModeTest, TheViewMenuItemAndItsKeyTurnItOnAndOff) {
    ASSERT_NE(Mode(), nullptr);
    QAction* item = M().testMapAction;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(M().viewMenu->actions().contains(item));
    EXPECT_FALSE(Mode()->IsOn());
    ToggleByKey();
    EXPECT_TRUE(Mode()->IsOn());
    EXPECT_TRUE(item->isChecked());
    ToggleByKey();
    EXPECT_FALSE(Mode()->IsOn());
    EXPECT_FALSE(item->isChecked());
    ClickMenuItem(M().viewMenu, item);
    EXPECT_TRUE(Mode()->IsOn());
}

TEST_F(WindowTestModeTest, TheLinkCursorAndTheHighlightFollowTheAreaTheBrowserTakes) {
    M().testMapAction->trigger();
    const struct {
        QPoint at;
        int highlighted;
        Qt::CursorShape cursor;
    } points[] = {
        {{60, 60}, 0, Qt::PointingHandCursor},
        // The editor's circle reaches one pixel further; the browser's does not.
        {{81, 60}, 1, Qt::PointingHandCursor},
        {{110, 110}, 1, Qt::PointingHandCursor},
        {{170, 40}, 2, Qt::ArrowCursor},          // no href: no link, but hit
        {{200, 200}, kNotFound, Qt::PointingHandCursor},  // the Default URL
    };
    // The circle has its centre at 60,60 and radius 20. The point 81,60 is 21 away and so falls to
    // the square behind it, while 60,60 lies in both and goes to the circle in front.
    for (const auto& p : points) {
        Mouse().MoveTo(p.at);
        EXPECT_EQ(Mode()->Highlighted(), p.highlighted) << p.at.x() << "," << p.at.y();
        EXPECT_EQ(Box()->cursor().shape(), p.cursor) << p.at.x() << "," << p.at.y();
    }
    // The mode is still on when the Default URL goes, so the next move to a point off all three
    // areas must show the plain arrow.
    Doc().DefaultURL.clear();
    Mouse().MoveTo({201, 201});
    EXPECT_EQ(Box()->cursor().shape(), Qt::ArrowCursor);
}

// Zoomed, the pointer's picture pixel decides, and the highlight is drawn on
// the part of the zoomed picture in view.
TEST_F(WindowTestModeTest, AtEveryZoomThePicturePixelUnderThePointerDecides) {
    for (const double zoom : {4.0, 0.25}) {
        window->Zoom().SetZoomFactor(zoom);
        C().drawingScrollArea->horizontalScrollBar()->setValue(0);
        C().drawingScrollArea->verticalScrollBar()->setValue(0);
        M().testMapAction->setChecked(true);
        // Taken with the mode already on, so that the difference found below comes from the
        // highlight and not from entering the mode.
        const QImage before = Box()->ShownImage();
        const struct {
            QPoint pixel;
            int highlighted;
        } points[] = {{{50, 52}, 0}, {{81, 60}, 1}, {{41, 41}, 1}, {{10, 10}, kNotFound}};
        // Pixel 41,41 is in the square's corner, 19 across and 19 up from the circle's centre.
        // That is about 27 away, beyond the radius of 20, so the square takes it.
        for (const auto& p : points) {
            Mouse().MoveTo(Box()->ToCanvas(p.pixel));
            EXPECT_EQ(Mode()->Highlighted(), p.highlighted) << zoom << ": " << p.pixel.x() << "," << p.pixel.y();
        }
        Mouse().MoveTo(Box()->ToCanvas({50, 52}));
        EXPECT_FALSE(Box()->ShownImage() == before) << zoom << ": the circle is highlighted";
        M().testMapAction->setChecked(false);
    }
}

TEST_F(WindowTestModeTest, ThePictureShowsBareWithTheAreaUnderThePointerDrawnOverIt) {
    const QColor picture = Box()->Picture().pixelColor(5, 5);
    // A pixel of the square's outline, away from the circle.
    const QPoint outline(120, 100);
    // The outline must be visible before the mode is on, or finding the bare picture there
    // afterwards would prove nothing.
    ASSERT_NE(Box()->ShownImage().pixelColor(outline), picture) << "the buffer outlines the square";
    M().testMapAction->trigger();
    EXPECT_EQ(Box()->ShownImage().pixelColor(outline), picture);
    Mouse().MoveTo({200, 200});
    const QImage bare = Box()->ShownImage();
    Mouse().MoveTo({110, 110});
    // 100,100 is inside the square but some 57 pixels from the circle's centre. The third area,
    // read next, must stay bare, as only the area under the pointer is drawn.
    EXPECT_NE(Box()->ShownImage().pixelColor(100, 100), bare.pixelColor(100, 100)) << "the square is highlighted";
    EXPECT_EQ(Box()->ShownImage().pixelColor(170, 40), bare.pixelColor(170, 40));
    Mouse().MoveTo({200, 200});
    EXPECT_TRUE(Box()->ShownImage() == bare);
}

TEST_F(WindowTestModeTest, TheToolTipTellsTheUrlTitleAndAltText) {
    M().testMapAction->trigger();
    EXPECT_EQ(ToolTipAt({60, 60}), "URL: " + Base() + "sub/ring.html\nTitle: The ring\nAlt text: Ring");
    // The square has neither title nor alt text, so its tip is the URL line alone, without empty
    // lines for the other two.
    EXPECT_EQ(ToolTipAt({110, 110}), "URL: " + Base() + "square.html");
    EXPECT_EQ(ToolTipAt({170, 40}), "No link");
    EXPECT_EQ(ToolTipAt({200, 200}), "Default URL: " + Base() + "home.html");
}

TEST_F(WindowTestModeTest, AClickTellsWhereItGoes) {
    M().testMapAction->trigger();
    EXPECT_EQ(ClickAt({60, 60}), "HotSpot 1 goes to " + Base() + "sub/ring.html");
    EXPECT_EQ(ClickAt({81, 60}), "HotSpot 2 goes to " + Base() + "square.html");
    EXPECT_EQ(ClickAt({170, 40}), "HotSpot 3: no link");
    EXPECT_EQ(ClickAt({200, 200}), "Goes to the Default URL " + Base() + "home.html");
    Doc().DefaultURL.clear();
    EXPECT_EQ(ClickAt({201, 201}), "No link here: no HotSpot and no Default URL");
    // An untitled map has no page yet: the URL as written.
    Doc().MapUntitled = true;
    // The file name is still set at this point, so it is the untitled flag that decides whether
    // the URL is resolved.
    EXPECT_EQ(ClickAt({60, 60}), "HotSpot 1 goes to sub/ring.html");
    EXPECT_TRUE(window->findChild<QLabel*>("testModeReport")->isVisible());
}

TEST_F(WindowTestModeTest, NothingEditsTheMapMeanwhile) {
    // With a drawing tool chosen and a HotSpot selected, the drag, the arrow keys, Delete and Cut
    // below would all have something to act on outside test mode. Without that the unchanged map
    // would prove little.
    Choose(Tool::Rectangle);
    Doc().SelectedHotSpot = 1;
    window->RebuildBuffer();
    const std::vector<HotSpot> before = Doc().HotSpots;
    M().testMapAction->trigger();
    RunIdlePeriod();  // the window's own enabling runs, and must not undo the mode's
    OpenMenu(M().editMenu);
    Mouse().Drag({150, 150}, {190, 190});
    Mouse().DoubleClick({100, 100});
    Box()->setFocus();
    // Escape is not among these keys because it leaves the mode, and the rest of the test would
    // then run outside it.
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return})
        QTest::keyClick(Box(), key);
    QTest::keyClick(Box(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier);
    RunIdlePeriod();
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes(before));
    EXPECT_FALSE(Doc().MapModified);
    for (QAction* item : {M().cutAction, M().deleteAction, M().pasteAction, M().bringToFrontAction,
                          M().scaleMapAction, M().rectangleAction})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    for (QToolButton* button : C().toolButtons()) EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(C().cutButton->isEnabled());
    EXPECT_FALSE(C().hotSpotUrlField->isEnabled());
    EXPECT_FALSE(window->hotSpotListDock()->widget()->isEnabled());
    EXPECT_TRUE(M().testMapAction->isEnabled());
}

TEST_F(WindowTestModeTest, LeavingPutsEverythingBack) {
    Choose(Tool::Rectangle);
    Doc().SelectedHotSpot = 1;
    window->RebuildBuffer();
    RunIdlePeriod();
    // Image and cursor are recorded after the idle period, with the tool and the selection in
    // place, as the state to come back to.
    const QImage shown = Box()->ShownImage();
    const Qt::CursorShape cursor = Box()->cursor().shape();
    M().testMapAction->trigger();
    Mouse().MoveTo({60, 60});
    QTest::keyClick(Box(), Qt::Key_Escape);  // Escape leaves too
    RunIdlePeriod();
    EXPECT_FALSE(Mode()->IsOn());
    EXPECT_FALSE(M().testMapAction->isChecked());
    EXPECT_TRUE(Box()->ShownImage() == shown) << "the outlines and the selection are back";
    EXPECT_EQ(Box()->cursor().shape(), cursor);
    EXPECT_EQ(window->ActiveTool(), static_cast<int>(Tool::Rectangle));
    EXPECT_TRUE(C().rectangleToolButton->isEnabled());
    EXPECT_TRUE(C().hotSpotUrlField->isEnabled());
    EXPECT_TRUE(M().rectangleAction->isEnabled());
    EXPECT_TRUE(window->hotSpotListDock()->widget()->isEnabled());
    EXPECT_FALSE(window->findChild<QLabel*>("testModeReport")->isVisible());
    // And the tools edit again.
    Mouse().Drag({150, 150}, {190, 190});
    // The map had three areas, so the new one is the fourth, read from the back of the table. Its
    // description ends in a blank because no URL was typed.
    ASSERT_EQ(Doc().HotSpots.size(), kMap.size() + 1);
    EXPECT_EQ(Describe(Doc().HotSpots.back()), "r 150,150 190,190 ");
}

}  // namespace
}  // namespace quorvel::testsupport
