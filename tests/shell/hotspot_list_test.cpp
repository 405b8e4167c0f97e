// The HotSpot list in the real main window: its rows against the map after
// every command, a random run of commands, rows and picture selecting each
// other, a row's drag reordering the z-order, Delete in the list, and a map
// of 30,000 HotSpots.
//
// What a view shows is followed by a shadow list that asks the model for
// every row once and then only hears the model's signals, as a view does: it
// stays equal to the map only if every change of the map is reported.
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoStack>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "main_window_fixture.h"
#include "map_window_fixture.h"
#include "shell/area_properties_dialog.h"
#include "shell/hotspot_list_dock.h"
#include "shell/hotspot_list_model.h"
#include "support/modal_script.h"

namespace quorvel::testsupport {
namespace {

// Stores the two corners as given, without sorting them. Coordinates are narrowed to 16 bits, so
// callers must stay within that range. Leaving out alt gives a HotSpot with no alt text, which the
// rows treat differently from an empty one.
HotSpot Rect(int x0, int y0, int x1, int y1, std::string url, std::optional<std::string> alt = std::nullopt) {
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0), static_cast<std::int16_t>(x1),
                static_cast<std::int16_t>(y1)};
    h.URL = std::move(url);
    h.Alt = std::move(alt);
    return h;
}

// A circle is kept as its centre and one point on its edge, here straight to the right.
// Circle(120, 40, 20) stores 120,40 and 140,40.
HotSpot Circle(int cx, int cy, int r, std::string url) {
    HotSpot h;
    h.Kind = HotSpotKind::Circle;
    h.Coords = {static_cast<std::int16_t>(cx), static_cast<std::int16_t>(cy), static_cast<std::int16_t>(cx + r),
                static_cast<std::int16_t>(cy)};
    h.URL = std::move(url);
    return h;
}

// Three vertices from one corner: Triangle(170, 150) gives 170,150, 200,150 and 185,175.
HotSpot Triangle(int x, int y, std::string url) {
    HotSpot h;
    h.Kind = HotSpotKind::Polygon;
    h.Coords = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(x + 30),
                static_cast<std::int16_t>(y), static_cast<std::int16_t>(x + 15), static_cast<std::int16_t>(y + 25)};
    // The index of the last coordinate in use, not a count: three points make six values, 0 to 5.
    h.LastCoord = 5;
    h.URL = std::move(url);
    return h;
}

// Apart from each other on the 240 x 240 picture, so a click finds one only.
const std::vector<HotSpot> kThree = {Rect(10, 10, 50, 50, "a.html", "Alpha"), Circle(120, 40, 20, "b.html"),
                                     Triangle(170, 150, "c.html")};

// The rows as a view knows them, from the model's signals alone.
class ShadowList {
public:
    // Reads every row once, then connects. The lambdas use this object's members, so context_ is
    // their receiver and the connections end with it. The model is borrowed and must outlive any
    // use of Fetch.
    explicit ShadowList(QAbstractItemModel* model) : model_(model) {
        for (int row = 0; row < model->rowCount(); ++row) rows_ << Fetch(row);
        // a and b are both included. Going upwards puts each new row at its final index, and the
        // model already holds the rows when this signal arrives, so Fetch reads the new data.
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context_, [this](const QModelIndex&, int a, int b) {
            for (int row = a; row <= b; ++row) rows_.insert(row, Fetch(row));
        });
        // The range includes both ends: removing rows 2 to 4 takes 4 - 2 + 1 = 3 entries.
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context_, [this](const QModelIndex&, int a, int b) {
            rows_.remove(a, b - a + 1);
        });
        // Rows outside the reported range keep their old text here. A change that the model
        // reports for the wrong row therefore shows up as a difference from the map.
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context_,
                         [this](const QModelIndex& a, const QModelIndex& b) {
                             for (int row = a.row(); row <= b.row(); ++row) rows_[row] = Fetch(row);
                         });
        // This list does not follow moves, so a model that reported a reorder this way would fail
        // the test. Reorders have to arrive through the other signals.
        QObject::connect(model, &QAbstractItemModel::rowsMoved, &context_, [this] { ADD_FAILURE() << "rows moved"; });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context_, [this] {
            rows_.clear();
            for (int row = 0; row < model_->rowCount(); ++row) rows_ << Fetch(row);
        });
    }
    const QStringList& Rows() const { return rows_; }

private:
    // Joins the shown text and the tool tip into one string, in the format that ExpectedRows
    // builds, so that one comparison covers both.
    QString Fetch(int row) const {
        const QModelIndex index = model_->index(row, 0);
        return model_->data(index, Qt::DisplayRole).toString() + " | " +
               model_->data(index, Qt::ToolTipRole).toString();
    }
    QAbstractItemModel* model_;
    QObject context_;
    QStringList rows_;
};

// The switch covers the three kinds without a default, which lets a compiler warn when a kind is
// added. The last return serves a value outside the enumeration.
QString KindText(HotSpotKind kind) {
    switch (kind) {
        case HotSpotKind::Polygon: return "Polygon";
        case HotSpotKind::Rectangle: return "Rectangle";
        case HotSpotKind::Circle: return "Circle";
    }
    return "HotSpot";
}

// What the rows must show: built from the map here, not by the model.
QStringList ExpectedRows(const MapModel& doc) {
    // For the first HotSpot of kThree the result is "a.html", a dash and "Alpha", then " | ", then
    // the tip lines "Rectangle", "URL: a.html" and "Alt text: Alpha".
    QStringList rows;
    for (const HotSpot& h : doc.HotSpots) {
        QString text = QString::fromStdString(h.URL);
        QString tip = KindText(h.Kind) + "\nURL: " + QString::fromStdString(h.URL);
        for (const AreaAttribute& a : h.Attributes) {
            // Only the first title attribute counts. The break below is reached even when its
            // value is empty, so a later title is not used in its place.
            if (a.Name != "title") continue;
            if (!a.Value.empty()) {
                text += QStringLiteral("  \u2014  ") + QString::fromStdString(a.Value);
                tip += "\nTitle: " + QString::fromStdString(a.Value);
            }
            break;
        }
        // Tests whether alt text is present, not whether it has characters: an empty alt text
        // still adds the dash and the tip line, while an empty title adds neither.
        if (h.Alt) {
            text += QStringLiteral("  \u2014  ") + QString::fromStdString(*h.Alt);
            tip += "\nAlt text: " + QString::fromStdString(*h.Alt);
        }
        rows << text + " | " + tip;
    }
    return rows;
}

class HotSpotListTest : public MapWindowTest {
protected:
    // The shadow is made after the map is in place, so its one full read sees the starting rows
    // and everything later must reach it through signals.
    void StartWithList(const std::vector<HotSpot>& hotSpots) {
        StartWith(hotSpots);
        shadow = std::make_unique<ShadowList>(Model());
    }

    HotSpotListModel* Model() { return window->hotSpotListModel(); }
    QListView* View() { return window->hotSpotListDock()->View(); }
    // Gives -1 when no row is selected, the value Selected() has in that case, so the two can be
    // compared directly. With several rows selected it gives just the first one reported, which
    // need not be the topmost.
    int ListSelection() {
        const QModelIndexList rows = View()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.front().row();
    }

    // After the command and an idle period the views know the map as it is.
    void ExpectInStep(const std::string& after) {
        // The count and the rows are checked separately because they fail for different reasons:
        // the model may hold the right number of rows and still have left a signal out, which only
        // the shadow notices.
        RunIdlePeriod();
        EXPECT_EQ(Model()->rowCount(), static_cast<int>(Doc().HotSpots.size())) << after;
        EXPECT_EQ(shadow->Rows(), ExpectedRows(Doc())) << after;
        EXPECT_EQ(ListSelection(), Selected()) << after;
    }

    // Scrolls first, because the rectangle of a row outside the viewport lies outside it too and
    // the click would miss.
    void ClickRow(int row) {
        const QModelIndex index = Model()->index(row, 0);
        View()->scrollTo(index);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, View()->visualRect(index).center());
    }

    // A drop of row `from` in the upper part of row `onto` (before it), as a
    // view's drop from another list would come.
    void DropRowBefore(int from, int onto) {
        // mimeData hands over an object the caller owns. The events below only point to it, so it
        // must live until the drop has been handled.
        std::unique_ptr<QMimeData> dragged(Model()->mimeData({Model()->index(from, 0)}));
        ASSERT_NE(dragged, nullptr);
        const QRect target = View()->visualRect(Model()->index(onto, 0));
        // One pixel below the top edge, so that the view takes the drop as going above the row and
        // not onto it.
        const QPoint at(target.center().x(), target.top() + 1);
        // Enter, move and drop are sent in the order a real drag gives them, to the viewport,
        // where an item view receives its drag events. sendEvent returns after the event is
        // handled, so events on the stack are enough.
        QDragEnterEvent enter(at, Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(View()->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(View()->viewport(), &move);
        QDropEvent drop(at, Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(View()->viewport(), &drop);
    }

    QString WriteNcsa(const QString& name, const std::string& text) {
        const QString path = QDir(workFolder.path()).filePath(name);
        // Binary mode keeps the \r\n line ends as written on every platform. The stream is a
        // temporary, closed at the end of this statement, so the file is complete before the path
        // is returned.
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        return path;
    }

    // Null until StartWithList has run. Tests that begin with StartWith or StartWithMap must not
    // call ExpectInStep, which dereferences it.
    std::unique_ptr<ShadowList> shadow;
};

TEST_F(HotSpotListTest, RowsShowEachHotSpotFrontFirstWithItsIconUrlAndAltText) {
    StartWithList(kThree);
    ASSERT_EQ(Model()->rowCount(), 3);
    // Written out in full here, so the row format is also held to fixed text and not just to what
    // ExpectedRows builds.
    EXPECT_EQ(Model()->data(Model()->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("a.html  \u2014  Alpha"));
    EXPECT_EQ(Model()->data(Model()->index(1, 0), Qt::DisplayRole).toString(), "b.html");
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(Model()->data(Model()->index(row, 0), Qt::DecorationRole).value<QIcon>().isNull()) << row;
    // Lets the view lay out its rows without measuring each one, which matters for a list of
    // 30,000.
    EXPECT_TRUE(View()->uniformItemSizes());
    EXPECT_TRUE(window->hotSpotListDock()->isVisible());
    // The list opens beside the drawing area, which keeps its design size.
    EXPECT_EQ(C().client->size(), kDesignClientSize);
    EXPECT_FALSE(window->hotSpotListDock()->geometry().intersects(C().client->geometry()));
}

// Each command of the editor, through its widgets, and the list after it.
TEST_F(HotSpotListTest, FollowsTheMapAfterEveryCommand) {
    StartWithList(kThree);
    ExpectInStep("start");

    // The later steps build on this one: the rectangle stays selected after the drag, so the text
    // typed next goes into its URL and alt text.
    Choose(Tool::Rectangle);
    Mouse().Drag(QPoint(60, 180), QPoint(100, 220));
    ExpectInStep("a rectangle drawn");
    QTest::keyClicks(C().hotSpotUrlField, "new.html");
    ExpectInStep("its URL typed");
    QTest::keyClicks(C().altTextField, "New one");
    ExpectInStep("its alt text typed");
    // The script has to be ready before Return is pressed, because the dialog runs its own loop
    // and the key press does not return until a step has closed it.
    testing::ModalScript titled;
    titled.On<AreaPropertiesDialog>("area properties", [](AreaPropertiesDialog* d) {
        QTest::keyClicks(d->titleField, "Its title");
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    });
    QTest::keyClick(C().canvas, Qt::Key_Return);  // Area Properties of the new one
    EXPECT_TRUE(titled.AllStepsRan()) << titled.Report();
    ExpectInStep("its title given");

    // The drag starts inside the rectangle 10,10 to 50,50 and away from its corners, since
    // dragging a corner would resize it instead of moving it.
    Mouse().Drag(QPoint(20, 20), QPoint(30, 100));  // Move/Edit: the first one moved whole
    ExpectInStep("a HotSpot moved");
    window->Edit().onSendToBack();
    ExpectInStep("send to back");
    window->Edit().onBringToFront();
    ExpectInStep("bring to front");
    // Cut comes before the first paste so that the clipboard holds a HotSpot by then.
    window->Edit().onCut();
    ExpectInStep("cut");
    window->Edit().onPaste();
    ExpectInStep("paste");
    window->Edit().onCopy();
    window->Edit().onPaste();
    ExpectInStep("copy and paste");
    window->Edit().onDelete();
    ExpectInStep("delete");
    Mouse().Click(QPoint(120, 40));  // the circle selected on the picture
    ExpectInStep("selected on the picture");
    window->List().ReorderHotSpot(1, 3);
    ExpectInStep("reordered");
    window->onUndo();
    ExpectInStep("undo");
    window->onRedo();
    ExpectInStep("redo");

    // The commands above left the map modified. The flag is dropped so that the map being replaced
    // counts as unmodified when the file is opened.
    Doc().MapModified = false;
    const QString file = WriteNcsa("map.map", "rect one.html 1,1 20,20\r\ncircle two.html 100,100 110,100\r\n");
    ASSERT_TRUE(window->OpenMapFile(file));
    ExpectInStep("open map");
    window->onCloseMap();
    ExpectInStep("close map");
    window->onNewMap();
    ExpectInStep("new map");
    // A command that failed with a message could leave the list and the map equal, so the recorded
    // errors are checked too.
    EXPECT_TRUE(prompts->errors.empty());
}

// A second list attached to the same document hears every change the document
// announces; nothing calls it, and no idle period runs between the commands.
TEST_F(HotSpotListTest, ASecondListOnTheSameDocumentFollowsEveryChangeUncalled) {
    StartWithList(kThree);
    HotSpotListModel second(window->Document());
    QListView secondView;
    // A real view listens beside the shadow. It is declared after the model and so destroyed
    // before it.
    secondView.setModel(&second);
    ShadowList secondRows(&second);
    // Unlike ExpectInStep this runs no idle period and does not compare selections: it checks the
    // rows right after the command.
    auto expectInStep = [&](const std::string& after) {
        EXPECT_EQ(second.rowCount(), static_cast<int>(Doc().HotSpots.size())) << after;
        EXPECT_EQ(secondRows.Rows(), ExpectedRows(Doc())) << after;
    };

    Choose(Tool::Rectangle);
    Mouse().Drag(QPoint(60, 180), QPoint(100, 220));
    expectInStep("a rectangle drawn");
    QTest::keyClicks(C().hotSpotUrlField, "new.html");
    expectInStep("its URL typed");
    QTest::keyClicks(C().altTextField, "New one");
    expectInStep("its alt text typed");
    window->Edit().onCut();
    expectInStep("cut");
    window->Edit().onPaste();
    expectInStep("paste");
    window->List().ReorderHotSpot(0, 2);
    expectInStep("reordered");
    window->onUndo();
    expectInStep("undo");
    // The first undo takes back the reorder, the second goes on to the step before it, and the
    // redo brings one step back.
    window->onUndo();
    expectInStep("a second undo");
    window->onRedo();
    expectInStep("redo");
    // Changes coordinates, which the rows do not show, so the expected text is the same as before
    // the nudge.
    window->NudgeSelection(3, 0);
    expectInStep("nudged");
    window->Edit().onDelete();
    expectInStep("delete");

    Doc().MapModified = false;
    const QString file = WriteNcsa("second.map", "rect one.html 1,1 20,20\r\n");
    ASSERT_TRUE(window->OpenMapFile(file));
    expectInStep("open map");
    window->onNewMap();
    expectInStep("new map");
    EXPECT_TRUE(prompts->errors.empty());
}

// Select All, Ctrl+click and Shift+click in the list, and Deselect: the
// document's set and the list's rows stay the same set, and a single click
// makes it one again.
TEST_F(HotSpotListTest, ManyRowsAndTheSelectionSetFollowEachOther) {
    StartWithList(kThree);
    // selectedRows promises no order, so the rows are sorted before they are compared with the
    // ascending lists.
    auto listRows = [&] {
        std::vector<int> rows;
        for (const QModelIndex& index : View()->selectionModel()->selectedRows()) rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    M().selectAllAction->trigger();
    EXPECT_EQ(Doc().SelectedHotSpot.Members(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(listRows(), (std::vector<int>{0, 1, 2}));

    ClickRow(1);
    EXPECT_EQ(Doc().SelectedHotSpot.Members(), std::vector<int>{1});
    EXPECT_EQ(listRows(), std::vector<int>{1});
    const QModelIndex last = Model()->index(2, 0);
    // ClickRow presses no modifier keys, so the click is made here. Ctrl adds row 2 to row 1, and
    // the row clicked last becomes the current one.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::ControlModifier, View()->visualRect(last).center());
    EXPECT_EQ(Doc().SelectedHotSpot.Members(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Doc().SelectedHotSpot.Current(), 2);
    const QModelIndex first = Model()->index(0, 0);
    // Shift selects the range from the row clicked before, row 2, up to row 0, which takes in row
    // 1 between them.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::ShiftModifier, View()->visualRect(first).center());
    EXPECT_EQ(Doc().SelectedHotSpot.Members(), (std::vector<int>{0, 1, 2}));

    M().deselectAction->trigger();
    EXPECT_FALSE(Doc().HasSelection());
    EXPECT_TRUE(listRows().empty());
    EXPECT_EQ(C().hotSpotUrlField->text(), "");
}

TEST_F(HotSpotListTest, ARowChosenSelectsItsHotSpotAndAClickOnThePictureSelectsItsRow) {
    StartWithList(kThree);
    ClickRow(2);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(C().hotSpotUrlField->text(), "c.html");
    EXPECT_TRUE(C().hotSpotUrlField->isEnabled());
    QTest::keyClick(View(), Qt::Key_Up);  // the keys move through the list
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(C().hotSpotUrlField->text(), "b.html");

    // Inside the rectangle 10,10 to 50,50, the HotSpot of row 0. The next click lies outside all
    // three shapes and must clear both the list and the document's selection.
    Mouse().Click(QPoint(20, 20));
    EXPECT_EQ(ListSelection(), 0);
    Mouse().Click(QPoint(230, 5));  // nothing there
    EXPECT_EQ(ListSelection(), -1);
    EXPECT_EQ(Selected(), -1);
}

// The drawing area shows a part of a large picture; the chosen HotSpot is
// brought into it.
TEST_F(HotSpotListTest, ARowChosenScrollsItsHotSpotIntoView) {
    StartWithMap(QSize(2000, 1500));
    window->Help().ShowHints = false;
    ASSERT_TRUE(Doc().AppendHotSpot(Rect(10, 10, 40, 40, "near.html")));
    ASSERT_TRUE(Doc().AppendHotSpot(Rect(1900, 1400, 1950, 1450, "far.html")));
    // The HotSpots were added straight to the document, not by a command, so the picture is
    // rebuilt and an idle period run before the rows are used.
    window->RebuildBuffer();
    RunIdlePeriod();
    QScrollArea* area = C().drawingScrollArea;
    // The scroll bar values are the offset of the viewport within the canvas, so this is the
    // visible part in canvas coordinates.
    const auto shown = [area] {
        return QRect(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value(),
                     area->viewport()->width(), area->viewport()->height());
    };
    // Both corner pixels count: 1950 - 1900 + 1 = 51. If the far HotSpot were in view already, the
    // check after the click would prove nothing.
    ASSERT_FALSE(shown().contains(QRect(1900, 1400, 51, 51)));
    ASSERT_EQ(Selected(), 1);  // the HotSpot added last, not yet in view
    // Row 1 is selected already, so this click does not change the selection and must scroll all
    // the same.
    ClickRow(1);
    EXPECT_TRUE(shown().contains(QRect(1900, 1400, 51, 51)));
    ClickRow(0);
    EXPECT_TRUE(shown().contains(QRect(10, 10, 31, 31)));
}

// Zoomed in, the HotSpot is brought into view where the zoom shows it.
TEST_F(HotSpotListTest, ARowChosenScrollsItsHotSpotIntoViewAtTheZoom) {
    StartWithMap(QSize(600, 450));
    window->Help().ShowHints = false;
    ASSERT_TRUE(Doc().AppendHotSpot(Rect(5, 5, 20, 20, "near.html")));
    ASSERT_TRUE(Doc().AppendHotSpot(Circle(540, 400, 20, "far.html")));
    window->Zoom().SetZoomFactor(4.0);
    // The checks below depend on this factor, so the test stops if another one was set.
    ASSERT_EQ(window->Zoom().ZoomFactor(), 4.0);
    window->RebuildBuffer();
    RunIdlePeriod();
    QScrollArea* area = C().drawingScrollArea;
    const auto shown = [area] {
        return QRect(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value(),
                     area->viewport()->width(), area->viewport()->height());
    };
    // The box around the circle, centre 540,400 and radius 20, mapped to the canvas. It is
    // computed after the zoom is set because the mapping depends on it.
    const QRect far(C().canvas->ToCanvas(QPoint(520, 380)), C().canvas->ToCanvas(QPoint(560, 420)));
    // Brings the view to the near HotSpot first, so that the far one is out of sight when its row
    // is clicked.
    ClickRow(0);
    ASSERT_FALSE(shown().contains(far));
    ClickRow(1);
    EXPECT_TRUE(shown().contains(far)) << far.x() << "," << far.y();
}

TEST_F(HotSpotListTest, DraggingARowReordersTheZOrderAndKeepsItSelected) {
    StartWithList(kThree);
    // Nothing was selected before the drop. The moved row ends up selected at its new index, 1.
    DropRowBefore(0, 2);  // a.html goes between b.html and c.html
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes({kThree[1], kThree[0], kThree[2]}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Doc().MapModified);
    ExpectInStep("dropped before a row");

    // A real drag within the list moves the row through the model.
    ASSERT_TRUE(Model()->moveRow({}, 2, {}, 0));  // c.html to the front
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes({kThree[2], kThree[1], kThree[0]}));
    EXPECT_EQ(Selected(), 0);
    ExpectInStep("moved to the front");
    // The last argument is a gap counted while the row is still in place. With three rows, gap 3
    // is the end, so row 0 lands at index 2.
    ASSERT_TRUE(Model()->moveRow({}, 0, {}, 3));  // and to the back
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes({kThree[1], kThree[0], kThree[2]}));
    EXPECT_EQ(Selected(), 2);
    ExpectInStep("moved to the back");
    EXPECT_FALSE(Model()->moveRow({}, 0, {}, 4));  // past the end
    // With three rows the source may be 0 to 2 and the gap 0 to 3. Moves outside those ranges are
    // refused with false.
    EXPECT_FALSE(Model()->moveRow({}, 3, {}, 0));
}

// Each drag of a row is one step of the history, undone and redone whole.
TEST_F(HotSpotListTest, ARowsDragIsOneUndoStep) {
    StartWithList(kThree);
    // Steps are counted from here, so the test does not depend on an empty history at the start.
    const int stepsBefore = window->History().count();
    DropRowBefore(0, 3 - 1);
    ASSERT_EQ(window->History().count(), stepsBefore + 1);
    EXPECT_EQ(window->History().undoText(), "Reorder");
    ASSERT_TRUE(Model()->moveRow({}, 2, {}, 0));
    ASSERT_EQ(window->History().count(), stepsBefore + 2);
    const std::vector<std::string> afterBoth = Shapes(Doc().HotSpots);

    // Undo runs newest first: this one takes back the move to the front and leaves the order that
    // the drop made.
    window->onUndo();
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes({kThree[1], kThree[0], kThree[2]}));
    ExpectInStep("the second drag undone");
    window->onUndo();
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes(kThree));
    EXPECT_FALSE(Doc().MapModified);  // back at the state the map started in
    ExpectInStep("both undone");
    window->onRedo();
    window->onRedo();
    EXPECT_EQ(Shapes(Doc().HotSpots), afterBoth);
    // Redoing brings back the selection as well as the order: c.html, moved to the front last, is
    // row 0.
    EXPECT_EQ(Selected(), 0);
    ExpectInStep("both redone");
}

// A row dropped on itself or just below itself changes nothing.
TEST_F(HotSpotListTest, ARowDroppedInItsOwnPlaceChangesNothing) {
    StartWithList(kThree);
    // Gap 1 lies just above row 1 and gap 2 just below it, so both are its own place. Such a move
    // is accepted with true, unlike one out of range, yet leaves the map unmodified.
    EXPECT_TRUE(Model()->moveRow({}, 1, {}, 1));
    EXPECT_TRUE(Model()->moveRow({}, 1, {}, 2));
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes(kThree));
    EXPECT_FALSE(Doc().MapModified);
}

TEST_F(HotSpotListTest, DeleteInTheListRemovesTheSelectedHotSpot) {
    StartWithList(kThree);
    QTest::keyClick(View(), Qt::Key_Delete);  // nothing selected: nothing happens
    EXPECT_EQ(Doc().HotSpots.size(), 3u);
    ClickRow(1);
    QTest::keyClick(View(), Qt::Key_Delete);
    EXPECT_EQ(Shapes(Doc().HotSpots), Shapes({kThree[0], kThree[2]}));
    // The selection does not pass to the HotSpot that moves up into the deleted row.
    EXPECT_EQ(Selected(), -1);
    EXPECT_TRUE(Doc().MapModified);
    ExpectInStep("deleted");
}

TEST_F(HotSpotListTest, TheViewMenuHidesAndShowsTheList) {
    StartWithList(kThree);
    OpenMenu(M().viewMenu);
    EXPECT_TRUE(M().hotSpotListAction->isChecked());
    ClickMenuItem(M().viewMenu, M().hotSpotListAction);
    EXPECT_FALSE(window->hotSpotListDock()->isVisible());
    window->hotSpotListDock()->show();
    // The panel is hidden here without its menu item, and the item must still come up unchecked
    // when the menu is opened next.
    window->hotSpotListDock()->close();  // the panel's own close button
    OpenMenu(M().viewMenu);
    EXPECT_FALSE(M().hotSpotListAction->isChecked());
    ClickMenuItem(M().viewMenu, M().hotSpotListAction);
    EXPECT_TRUE(window->hotSpotListDock()->isVisible());
}

TEST_F(HotSpotListTest, AMapOf30000HotSpotsOpensWithARowEach) {
    StartWith({});
    std::string text;
    for (int i = 0; i < 30000; ++i) {
        // Spreads the rectangles over the picture: number 29999 gets x = 199 and y = 149, so its
        // corners are 199,149 and 204,154. Each URL carries its number, which lets the last row be
        // recognised below.
        const int x = i % 200, y = (i / 200) % 200;
        text += "rect u" + std::to_string(i) + ".html " + std::to_string(x) + "," + std::to_string(y) + " " +
                std::to_string(x + 5) + "," + std::to_string(y + 5) + "\r\n";
    }
    ASSERT_TRUE(window->OpenMapFile(WriteNcsa("big.map", text)));
    RunIdlePeriod();
    ASSERT_EQ(Model()->rowCount(), 30000);
    View()->scrollToBottom();
    ClickRow(29999);
    EXPECT_EQ(Selected(), 29999);
    EXPECT_EQ(C().hotSpotUrlField->text(), "u29999.html");
    window->Edit().onDelete();
    RunIdlePeriod();
    EXPECT_EQ(Model()->rowCount(), 29999);
    EXPECT_EQ(ListSelection(), -1);
}

// ---- A random run ----

class HotSpotListMonkeyTest : public HotSpotListTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(HotSpotListMonkeyTest, RandomCommandsKeepTheListInStepWithTheMap) {
    StartWithList(kThree);
    // The seed fixes the numbers the generator gives, so a failing run can be repeated with the
    // same library. How the distribution maps them to a range is left to the library.
    std::mt19937 random(GetParam());
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Gives 1 to 238 in each direction, which stays off the outermost pixels of the 240 x 240
    // picture.
    const auto somePoint = [&] { return QPoint(1 + pick(238), 1 + pick(238)); };
    for (int step = 0; step < 80; ++step) {
        const int rows = static_cast<int>(Doc().HotSpots.size());
        std::string what;
        switch (pick(10)) {
            case 0:
                what = "rectangle drawn";
                Choose(Tool::Rectangle);
                Mouse().Drag(somePoint(), somePoint());
                break;
            case 1:
                what = "click on the picture";
                Choose(Tool::MoveEdit);
                Mouse().Click(somePoint());
                break;
            case 2:
                what = "drag on the picture";
                Choose(Tool::MoveEdit);
                Mouse().Drag(somePoint(), somePoint());
                break;
            case 3:
                // pick(0) would ask for a range from 0 to -1, which the distribution does not
                // allow. The step is skipped together with its check.
                if (rows == 0) continue;
                what = "row chosen";
                ClickRow(pick(rows));
                break;
            case 4:
                if (rows == 0) continue;
                what = "row dragged";
                // With n rows there are n + 1 gaps, so the target can also be the end of the list
                // or the row's own place.
                Model()->moveRow({}, pick(rows), {}, pick(rows + 1));
                break;
            case 5:
                what = "Delete in the list";
                View()->setFocus();
                QTest::keyClick(View(), Qt::Key_Delete);
                break;
            case 6:
                what = "cut or paste";
                // Cuts when something is selected. Otherwise it pastes, provided an earlier cut
                // has filled the clipboard, and if not the step changes nothing.
                if (Doc().HasSelection()) window->Edit().onCut(); else if (window->Edit().Clipboard().ClipboardFull) window->Edit().onPaste();
                break;
            case 7:
                what = "front or back";
                if (Doc().HasSelection()) (pick(2) ? window->Edit().onBringToFront() : window->Edit().onSendToBack());
                break;
            case 8:
                what = "URL typed";
                // The field is disabled while it has no HotSpot to edit, so the step then types
                // nothing but is still checked.
                if (C().hotSpotUrlField->isEnabled()) QTest::keyClicks(C().hotSpotUrlField, "x");
                break;
            default:
                what = "alt text typed";
                if (C().altTextField->isEnabled()) QTest::keyClicks(C().altTextField, "y");
                break;
        }
        ExpectInStep("step " + std::to_string(step) + ": " + what);
        // Stops at the first failure, whose message names the step and the command. Later steps
        // would mostly repeat the same difference.
        if (HasFailure()) return;
    }
}

// Each seed becomes a test of its own that can be run alone, and a further seed adds another run.
INSTANTIATE_TEST_SUITE_P(Seeds, HotSpotListMonkeyTest, ::testing::Values(3u, 41u, 20261225u));

}  // namespace
}  // namespace quorvel::testsupport
