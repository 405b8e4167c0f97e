// HotSpots on the system clipboard through the real windows: Copy and Cut put
// the whole HotSpot there with its <area> line as plain text, Paste takes it
// from there (also in a second window of the same run, or from bytes another
// editor put there), and every Edit key in each URL field acts on the HotSpot
// or on the field's text as it should, whatever state the Edit menu was left in.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editing/map_canvas.h"
#include "editing/tool_test_support.h"
#include "main_window_fixture.h"
#include "mapfiles/hotspot_transfer.h"
#include "shell/system_clipboard.h"

namespace quorvel::testsupport {
namespace {

using testing::MakeRect;

const HotSpot kA = MakeRect(10, 10, 40, 40, "a.html");
const HotSpot kB = MakeRect(60, 10, 90, 40, "b.html");
const HotSpot kC = MakeRect(10, 60, 40, 90, "c.html");

// A polygon with everything a HotSpot can carry.
HotSpot Full() {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords = {5, 5, 50, 5, 30, 40, 77, 88};  // the last pair is not in use
    h.LastCoord = 5;
    h.URL = "caf\xc3\xa9.htm";
    h.Alt = "The caf\xc3\xa9";
    h.Attributes = {{"title", "Coffee"}, {"target", "_blank"}};
    return h;
}

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

// Bytes under the editor's type as another editor process would leave them,
// with a text beside them.
void PutForeign(const std::string& bytes, const QString& text) {
    auto* data = new QMimeData;
    data->setData(kHotSpotMimeType, QByteArray::fromStdString(bytes));
    data->setText(text);
    Clipboard()->setMimeData(data);
}

class ClipboardTest : public MainWindowTest {
protected:
    // A new map holding `hotSpots`, `selected` selected, no unsaved changes.
    void StartWith(std::vector<HotSpot> hotSpots, int selected) {
        StartWithMap();
        window->Help().ShowHints = false;
        Doc().HotSpots = std::move(hotSpots);
        Select(selected);
        C().canvas->setFocus(Qt::MouseFocusReason);
    }

    void Select(int index) {
        Doc().SelectedHotSpot = index < 0 ? kNoSelection : static_cast<std::uint16_t>(index);
        if (Doc().HasSelection()) window->SetHotSpotUrlText(Doc().URL(index));
        window->RebuildBuffer();
        RunIdlePeriod();
    }

    // A second editor window of the same run, with a new map over a picture.
    void StartSecondWindow() {
        auto scripted = std::make_unique<ScriptedPrompts>();
        secondPrompts = scripted.get();
        secondPrompts->pictureChoices.push_back(Picture(QSize(200, 150), QColor(10, 200, 10), "second.bmp"));
        second = std::make_unique<TestWindow>(std::move(scripted));
        second->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(second.get()));
        RunIdlePeriod();
        ASSERT_TRUE(second->Model().MapOpen);
    }

    void TearDown() override {
        second.reset();
        MainWindowTest::TearDown();
    }

    std::vector<HotSpot>& Table() { return Doc().HotSpots; }
    int Selected() { return Doc().HasSelection() ? Doc().SelectedHotSpot : -1; }

    ScriptedPrompts* secondPrompts = nullptr;
    std::unique_ptr<TestWindow> second;
};

TEST_F(ClipboardTest, CopyPutsTheHotSpotAndItsAreaLineOnTheClipboard) {
    StartWith({kA, Full()}, 1);
    QTest::mouseClick(C().copyButton, Qt::LeftButton);
    const QMimeData* data = Clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(kHotSpotMimeType));
    EXPECT_EQ(HotSpotOnClipboard(), Full());
    // What a text editor pastes: the line the HTML map has for it, its alt
    // text and kept attributes included.
    EXPECT_EQ(Clipboard()->text().toStdString(),
              "<area shape=\"polygon\" coords=\"5,5,50,5,30,40\" href=\"caf\xc3\xa9.htm\" alt=\"The caf\xc3\xa9\" "
              "title=\"Coffee\" target=\"_blank\">");
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, Full()}));
    EXPECT_FALSE(Doc().MapModified);
}

TEST_F(ClipboardTest, CutPutsTheHotSpotThereAndRemovesIt) {
    StartWith({kA, kB}, 0);
    ClickMenuItem(M().editMenu, M().cutAction);
    EXPECT_EQ(HotSpotOnClipboard(), kA);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kB}));
}

// The whole HotSpot goes from one window to the other: kind, every value, URL,
// alt text and attributes. The second window never copied anything itself.
TEST_F(ClipboardTest, CopyInOneWindowAndPasteInAnother) {
    StartWith({kA, Full()}, 1);
    StartSecondWindow();
    ASSERT_FALSE(second->Edit().Clipboard().ClipboardFull);
    RunIdlePeriod();
    EXPECT_FALSE(second->Controls().pasteButton->isEnabled());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ClickMenuItem(M().editMenu, M().copyAction);

    second->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second.get()));
    RunIdlePeriod();
    EXPECT_TRUE(second->Controls().pasteButton->isEnabled());  // at once, without opening a menu
    ClickMenuItem(second->Menu().editMenu, second->Menu().pasteAction);
    ASSERT_EQ(second->Model().HotSpots, (std::vector<HotSpot>{Full()}));
    EXPECT_EQ(second->Model().SelectedHotSpot, 0);
    EXPECT_TRUE(second->Model().MapModified);
    EXPECT_EQ(second->Controls().hotSpotUrlField->text().toStdString(), Full().URL);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kA, Full()}));  // the first window keeps its map
}

// Cut in the first window, Ctrl+V in the second window's Default URL field
// (with nothing selected there, the field the user is in): the HotSpot comes.
TEST_F(ClipboardTest, CutInOneWindowAndCtrlVInTheOthersUrlField) {
    StartWith({kA, kB}, 1);
    StartSecondWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(C().cutButton, Qt::LeftButton);
    second->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second.get()));
    QLineEdit* field = second->Controls().defaultUrlField;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(second->Model().HotSpots, (std::vector<HotSpot>{kB}));
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(second->Model().DefaultURL.empty());
}

// The system clipboard's HotSpot wins over the one this window copied last;
// once the clipboard holds something else, that last one is pasted again.
TEST_F(ClipboardTest, PasteTakesTheClipboardsHotSpotElseTheLastOneCopiedHere) {
    StartWith({kA}, 0);
    ClickMenuItem(M().editMenu, M().copyAction);
    PutForeign(EncodeHotSpot(kC), "from another editor");
    ClickMenuItem(M().editMenu, M().pasteAction);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kC, kA}));
    Clipboard()->setText("just text");
    ClickMenuItem(M().editMenu, M().pasteAction);
    EXPECT_EQ(Table(), (std::vector<HotSpot>{kC, kC, kA}));  // the last one taken from the clipboard
}

// Bytes under the editor's type that are not a HotSpot are no HotSpot: the
// field pastes the text beside them, and Paste gives what this window had.
TEST_F(ClipboardTest, BytesThatAreNoHotSpotAreTreatedAsText) {
    StartWith({kA, kB}, 1);
    ClickMenuItem(M().editMenu, M().copyAction);
    PutForeign("quorvel-hotspot 1\nkind x\n", "typed.htm");
    QLineEdit* field = C().hotSpotUrlField;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "typed.htm");
    EXPECT_EQ(Table().size(), 2u);
    EXPECT_EQ(Doc().URL(1), "typed.htm");
    ClickMenuItem(M().editMenu, M().pasteAction);
    EXPECT_EQ(Table().front(), kB);
}

// Ctrl+V in a URL field: a HotSpot when the clipboard holds one, else its text
// into the field.
TEST_F(ClipboardTest, CtrlVInAUrlFieldPastesTextOrAHotSpot) {
    StartWith({kA, kB}, 1);
    QLineEdit* field = C().hotSpotUrlField;
    field->setFocus();
    field->end(false);
    Clipboard()->setText("#top");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "b.html#top");
    EXPECT_EQ(Doc().URL(1), "b.html#top");
    EXPECT_EQ(Table().size(), 2u);

    PutHotSpotOnClipboard(kC);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Table().size(), 3u);
    EXPECT_EQ(Table().front(), kC);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(field->text(), "c.html");
}

// ---- Every Edit key in each URL field, the Edit menu in each state ----

enum class MenuState { NeverOpened, OpenedWithNothingSelected, OpenedWithASelection };

enum class KeyField { HotSpotUrl, DefaultUrl, AltText };

struct FieldKeyCase {
    Qt::Key key;
    KeyField field;
    MenuState menu;
    bool textMarked;      // all of the field's text marked
};

std::string KeyName(Qt::Key key) {
    switch (key) {
        case Qt::Key_X: return "CtrlX";
        case Qt::Key_C: return "CtrlC";
        case Qt::Key_V: return "CtrlV";
        case Qt::Key_Delete: return "CtrlDel";
        case Qt::Key_F: return "CtrlF";
        case Qt::Key_B: return "CtrlB";
        default: return "Key";
    }
}

std::string CaseName(const FieldKeyCase& c) {
    static const char* const kMenus[] = {"MenuNeverOpened", "MenuOpenedWithNothingSelected",
                                         "MenuOpenedWithASelection"};
    static const char* const kFields[] = {"InHotSpotUrl", "InDefaultUrl", "InAltText"};
    return KeyName(c.key) + kFields[static_cast<int>(c.field)] +
           kMenus[static_cast<int>(c.menu)] + (c.textMarked ? "TextMarked" : "");
}

void PrintTo(const FieldKeyCase& c, std::ostream* os) { *os << CaseName(c); }

std::vector<FieldKeyCase> FieldKeyCases() {
    std::vector<FieldKeyCase> cases;
    for (Qt::Key key : {Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Delete, Qt::Key_F, Qt::Key_B})
        for (KeyField field : {KeyField::HotSpotUrl, KeyField::DefaultUrl, KeyField::AltText})
            for (MenuState menu :
                 {MenuState::NeverOpened, MenuState::OpenedWithNothingSelected, MenuState::OpenedWithASelection})
                for (bool marked : {false, true}) cases.push_back({key, field, menu, marked});
    return cases;
}

class FieldKeyTest : public ClipboardTest, public ::testing::WithParamInterface<FieldKeyCase> {};

// A, B (with the alt text "Bee") and C with B selected, C on the clipboard, the
// Default URL "index.htm", and the keyboard in the field at its start (so that
// Ctrl+Del there would take a word of the text) or with all its text marked.
TEST_P(FieldKeyTest, ActsOnTheHotSpotUnlessTextIsMarked) {
    const FieldKeyCase& c = GetParam();
    HotSpot kB = ::quorvel::testsupport::kB;  // shadows the plain B for this test
    kB.Alt = "Bee";
    StartWith({kA, kB, kC}, -1);
    window->SetDefaultUrlText("index.htm");
    if (c.menu == MenuState::OpenedWithNothingSelected) {
        OpenMenu(M().editMenu);  // nothing selected, nothing on the clipboard: all six disabled
        ASSERT_FALSE(M().deleteAction->isEnabled());
        ASSERT_FALSE(M().pasteAction->isEnabled());
    }
    PutHotSpotOnClipboard(kC);
    Select(1);
    if (c.menu == MenuState::OpenedWithASelection) {
        OpenMenu(M().editMenu);
        ASSERT_TRUE(M().deleteAction->isEnabled());
        ASSERT_TRUE(M().pasteAction->isEnabled());
    }
    Doc().MapModified = false;
    QLineEdit* const fields[] = {C().hotSpotUrlField, C().defaultUrlField, C().altTextField};
    QLineEdit* field = fields[static_cast<int>(c.field)];
    const std::string fieldText = field->text().toStdString();
    field->setFocus();
    if (c.textMarked)
        field->selectAll();
    else
        field->setCursorPosition(0);

    QTest::keyClick(field, c.key, Qt::ControlModifier);

    const bool onText = c.textMarked && (c.key == Qt::Key_X || c.key == Qt::Key_C || c.key == Qt::Key_Delete);
    std::vector<HotSpot> after;
    std::string defaultUrl = "index.htm";
    std::optional<HotSpot> onClipboard = kC;
    if (onText) {
        after = {kA, kB, kC};
        if (c.key != Qt::Key_C) {  // cut or deleted out of the field
            switch (c.field) {
                case KeyField::HotSpotUrl: after[1].URL.clear(); break;
                case KeyField::DefaultUrl: defaultUrl.clear(); break;
                case KeyField::AltText: after[1].Alt.reset(); break;  // emptied: no alt text
            }
        }
        if (c.key != Qt::Key_Delete) {
            onClipboard.reset();
            EXPECT_EQ(Clipboard()->text().toStdString(), fieldText);
        }
    } else {
        switch (c.key) {
            case Qt::Key_X: after = {kA, kC}, onClipboard = kB; break;
            case Qt::Key_C: after = {kA, kB, kC}, onClipboard = kB; break;
            case Qt::Key_V: after = {kC, kA, kB, kC}; break;
            case Qt::Key_Delete: after = {kA, kC}; break;
            case Qt::Key_F: after = {kB, kA, kC}; break;
            case Qt::Key_B: after = {kA, kC, kB}; break;
            default: FAIL();
        }
    }
    EXPECT_EQ(Table(), after);
    EXPECT_EQ(Doc().DefaultURL, defaultUrl);
    EXPECT_EQ(HotSpotOnClipboard(), onClipboard);
    const std::vector<HotSpot> before{kA, kB, kC};
    EXPECT_EQ(Doc().MapModified, after != before || defaultUrl.empty());
}

INSTANTIATE_TEST_SUITE_P(EditKeys, FieldKeyTest, ::testing::ValuesIn(FieldKeyCases()),
                         [](const ::testing::TestParamInfo<FieldKeyCase>& info) { return CaseName(info.param); });

}  // namespace
}  // namespace quorvel::testsupport
