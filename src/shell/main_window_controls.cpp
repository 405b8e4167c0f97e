/*
 * Creates the widgets of the client area at fixed pixel positions, without Qt layouts, and later
 * fits them to a new size. BuildMainWindowControls runs four builders, one per panel, which fill
 * the same MainWindowControls; client has to be set before them because each panel takes it as its
 * parent. ApplyClientLayout then works on that struct with the sizes from ClientLayoutRule: it
 * keeps the tops given at build time and, but for the two URL List buttons, the left edges too.
 * The struct holds plain pointers and owns nothing; Qt deletes the widgets together with the
 * client.
 */
#include "shell/main_window_controls.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include "editing/editing_state.h"
#include "editing/map_canvas.h"
#include "shell/glyphs.h"
#include "shell/resize_rule.h"

namespace quorvel {
namespace {

// The hints and captions below are marked for lupdate and translated here.
QString Translated(const char* text) { return QCoreApplication::translate("MainWindowControls", text); }

// The sizes add up to kDesignClientSize: 30 for the palette plus 569 for the panels beside it
// gives 599 across, and 30 + 85 + 310 for tool bar, URL panel and drawing frame gives 425 down. A
// change to one of them has to be balanced in the literal sizes of the builders.
constexpr int kToolBarHeight = 30;
constexpr int kPaletteWidth = 30;
constexpr int kUrlPanelHeight = 85;
constexpr int kButtonSide = 25;
constexpr int kUrlButtonSide = 20;

// Children of a panel are placed from its top left corner, frame included. The one-pixel line is
// what contentsRect() takes off each side.
QFrame* Panel(QWidget* parent, const char* name, QRect place) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(place);
    return panel;
}

// A bitmap button: its glyph, its hint as the tool tip, no part in tabbing.
// A glyph says nothing to a screen reader: the button is named by what it
// does (its hint, unless a longer name tells two alike buttons apart).
QToolButton* Button(QWidget* parent, const char* name, QRect place, const QIcon& glyph, const char* hint,
                    const char* accessibleName = nullptr) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setIcon(glyph);
    // The glyph is seven pixels smaller than its button: 18 in a button of 25, 13 in one of 20.
    button->setIconSize(QSize(place.width() - 7, place.height() - 7));
    button->setToolTip(Translated(hint));
    button->setAccessibleName(Translated(accessibleName ? accessibleName : hint));
    // A click leaves the keyboard where it was, so a field or the canvas keeps it while the button
    // acts.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* ToolBarButton(QWidget* parent, const char* name, int left, Glyph glyph, const char* hint) {
    return Button(parent, name, QRect(left, 2, kButtonSide, kButtonSide), ThemedGlyphIcon(glyph), hint);
}

// Buttons of one group touch, 25 pixels from left to left (38, 63, 88), and 11 pixels part the
// groups: Save Map ends at 88 + 25 = 113 and Cut starts at 124. A button added to a group shifts
// all those to its right.
void BuildToolBar(MainWindowControls& c) {
    c.toolBar = Panel(c.client, "toolBar", QRect(0, 0, kDesignClientSize.width(), kToolBarHeight));
    c.openImageButton = ToolBarButton(c.toolBar, "openImageButton", 2, Glyph::OpenImage,
                                      QT_TRANSLATE_NOOP("MainWindowControls", "Open Image File"));
    c.newMapButton = ToolBarButton(c.toolBar, "newMapButton", 38, Glyph::NewMap,
                                   QT_TRANSLATE_NOOP("MainWindowControls", "New Image Map"));
    c.openMapButton = ToolBarButton(c.toolBar, "openMapButton", 63, Glyph::OpenMap,
                                    QT_TRANSLATE_NOOP("MainWindowControls", "Open Image Map"));
    c.saveMapButton = ToolBarButton(c.toolBar, "saveMapButton", 88, Glyph::SaveMap,
                                    QT_TRANSLATE_NOOP("MainWindowControls", "Save Image Map"));
    c.cutButton =
        ToolBarButton(c.toolBar, "cutButton", 124, Glyph::Cut, QT_TRANSLATE_NOOP("MainWindowControls", "Cut"));
    c.copyButton =
        ToolBarButton(c.toolBar, "copyButton", 149, Glyph::Copy, QT_TRANSLATE_NOOP("MainWindowControls", "Copy"));
    c.pasteButton =
        ToolBarButton(c.toolBar, "pasteButton", 174, Glyph::Paste, QT_TRANSLATE_NOOP("MainWindowControls", "Paste"));
    c.bringToFrontButton = ToolBarButton(c.toolBar, "bringToFrontButton", 210, Glyph::BringToFront,
                                         QT_TRANSLATE_NOOP("MainWindowControls", "Bring to Front"));
    c.sendToBackButton = ToolBarButton(c.toolBar, "sendToBackButton", 235, Glyph::SendToBack,
                                       QT_TRANSLATE_NOOP("MainWindowControls", "Send to Back"));
    c.undoButton =
        ToolBarButton(c.toolBar, "undoButton", 271, Glyph::Undo, QT_TRANSLATE_NOOP("MainWindowControls", "Undo"));
    c.redoButton =
        ToolBarButton(c.toolBar, "redoButton", 296, Glyph::Redo, QT_TRANSLATE_NOOP("MainWindowControls", "Redo"));
    // The history has no step yet; from then on MainWindow::ShowHistoryState switches both
    // buttons.
    c.undoButton->setEnabled(false);
    c.redoButton->setEnabled(false);
}

void BuildPalette(MainWindowControls& c) {
    c.toolPalette = Panel(c.client, "toolPalette", QRect(0, kToolBarHeight, kPaletteWidth, 368));
    struct ToolButton {
        // Names the field of MainWindowControls to fill, so that the table can be constexpr
        // although the buttons are made at run time.
        QToolButton* MainWindowControls::*member;
        const char* name;
        int top;
        Glyph glyph;
        const char* hint;
        const char* accessibleName;
    };
    // The row index becomes the button's id in toolGroup, so the order here must match
    // MainWindowControls::toolButtons(). The texts stay plain literals and are translated in
    // Button, when the palette is built. More rows than kToolCount do not compile; fewer would
    // leave rows with a null member pointer, which the loop would use.
    static constexpr std::array<ToolButton, kToolCount> kTools{{
        {&MainWindowControls::moveEditToolButton, "moveEditToolButton", 57, Glyph::MoveEdit,
         QT_TRANSLATE_NOOP("MainWindowControls", "Move/Edit"),
         QT_TRANSLATE_NOOP("MainWindowControls", "Move/Edit tool")},
        {&MainWindowControls::polygonToolButton, "polygonToolButton", 94, Glyph::Polygon,
         QT_TRANSLATE_NOOP("MainWindowControls", "Polygon"), QT_TRANSLATE_NOOP("MainWindowControls", "Polygon tool")},
        {&MainWindowControls::rectangleToolButton, "rectangleToolButton", 119, Glyph::Rectangle,
         QT_TRANSLATE_NOOP("MainWindowControls", "Rectangle"),
         QT_TRANSLATE_NOOP("MainWindowControls", "Rectangle tool")},
        {&MainWindowControls::circleToolButton, "circleToolButton", 144, Glyph::Circle,
         QT_TRANSLATE_NOOP("MainWindowControls", "Circle"), QT_TRANSLATE_NOOP("MainWindowControls", "Circle tool")},
        {&MainWindowControls::addPointsToolButton, "addPointsToolButton", 181, Glyph::AddPoints,
         QT_TRANSLATE_NOOP("MainWindowControls", "Add Points to Polygon"),
         QT_TRANSLATE_NOOP("MainWindowControls", "Add Points tool")},
        {&MainWindowControls::removePointsToolButton, "removePointsToolButton", 206, Glyph::RemovePoints,
         QT_TRANSLATE_NOOP("MainWindowControls", "Remove Points from Polygon"),
         QT_TRANSLATE_NOOP("MainWindowControls", "Remove Points tool")},
        {&MainWindowControls::traceToolButton, "traceToolButton", 243, Glyph::Trace,
         QT_TRANSLATE_NOOP("MainWindowControls", "Trace Region"),
         QT_TRANSLATE_NOOP("MainWindowControls", "Trace Region tool")},
    }};
    c.toolGroup = new QButtonGroup(c.toolPalette);
    c.toolGroup->setExclusive(true);
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        const ToolButton& tool = kTools[i];
        QToolButton* button =
            Button(c.toolPalette, tool.name, QRect(2, tool.top, kButtonSide, kButtonSide), GlyphIcon(tool.glyph),
                   tool.hint, tool.accessibleName);
        button->setCheckable(true);
        button->setAutoRaise(true);
        // QButtonGroup hands out negative ids unless one is given; with the index, Polygon in row
        // 1 gets id 1.
        c.toolGroup->addButton(button, static_cast<int>(i));
        c.*tool.member = button;
    }
    c.moveEditToolButton->setChecked(true);  // Move/Edit is down at start
}

// The field runs from 98 to 98 + 444 = 542, where the URL List buttons begin; ApplyClientLayout
// later replaces the width.
QLineEdit* UrlField(QWidget* parent, const char* name, int top) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(98, top, 444, 20);
    return field;
}

// The ampersand in a caption makes a shortcut that moves the keyboard to the buddy, so the field
// has to be built before its label.
QLabel* Label(QWidget* parent, const char* name, const char* caption, int top, QWidget* buddy) {
    auto* label = new QLabel(Translated(caption), parent);
    label->setObjectName(name);
    label->move(5, top);
    label->setBuddy(buddy);
    // No layout sizes the label, so it is fitted to the translated text; from 5 to 98 it has 93
    // pixels before the field starts.
    label->adjustSize();
    return label;
}

// The rows lie 27 pixels apart, and the last ends at 59 + 20 = 79, inside the panel's 85. Tab
// visits the fields from top to bottom because Qt follows the order of creation by default, so
// reordering these blocks changes it.
void BuildUrlPanel(MainWindowControls& c) {
    c.urlPanel = Panel(c.client, "urlPanel", QRect(kPaletteWidth, kToolBarHeight, 569, kUrlPanelHeight));
    // One icon for both URL List buttons, so that its pictures are drawn once.
    const QIcon urlList = GlyphIcon(Glyph::UrlList);
    c.defaultUrlField = UrlField(c.urlPanel, "defaultUrlField", 5);
    c.defaultUrlLabel = Label(c.urlPanel, "defaultUrlLabel", QT_TRANSLATE_NOOP("MainWindowControls", "&Default URL:"),
                              5, c.defaultUrlField);
    c.defaultUrlListButton = Button(c.urlPanel, "defaultUrlListButton", QRect(542, 5, kUrlButtonSide, kUrlButtonSide),
                                    urlList, QT_TRANSLATE_NOOP("MainWindowControls", "URL List"),
                                    QT_TRANSLATE_NOOP("MainWindowControls", "URL List for the Default URL"));
    c.hotSpotUrlField = UrlField(c.urlPanel, "hotSpotUrlField", 32);
    c.hotSpotUrlLabel = Label(c.urlPanel, "hotSpotUrlLabel", QT_TRANSLATE_NOOP("MainWindowControls", "Hot&Spot URL:"),
                              32, c.hotSpotUrlField);
    c.hotSpotUrlListButton = Button(c.urlPanel, "hotSpotUrlListButton", QRect(542, 32, kUrlButtonSide, kUrlButtonSide),
                                    urlList, QT_TRANSLATE_NOOP("MainWindowControls", "URL List"),
                                    QT_TRANSLATE_NOOP("MainWindowControls", "URL List for the HotSpot URL"));
    c.altTextField = UrlField(c.urlPanel, "altTextField", 59);
    c.altTextLabel =
        Label(c.urlPanel, "altTextLabel", QT_TRANSLATE_NOOP("MainWindowControls", "&Alt Text:"), 59, c.altTextField);
}

void BuildDrawingArea(MainWindowControls& c, const MapModel& doc) {
    const int top = kToolBarHeight + kUrlPanelHeight;
    c.drawingFrame = Panel(c.client, "drawingFrame", QRect(kPaletteWidth, top, 569, 310));
    c.drawingScrollArea = new QScrollArea(c.drawingFrame);
    c.drawingScrollArea->setObjectName("drawingScrollArea");
    c.drawingScrollArea->setFrameShape(QFrame::NoFrame);
    // The canvas keeps its own size and is scrolled when larger than the view, instead of being
    // stretched to it.
    c.drawingScrollArea->setWidgetResizable(false);
    // Within the one-pixel frame, 569 x 310 leaves 567 x 308.
    c.drawingScrollArea->setGeometry(c.drawingFrame->contentsRect());
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
    c.canvas = new MapCanvas(doc);
    c.canvas->setObjectName("canvas");
    // A click gives the drawing area the keyboard (nudges, Tab, Delete, the
    // keys of a gesture); Tab itself never leads into it, so it never keeps the
    // keyboard from the fields.
    c.canvas->setFocusPolicy(Qt::ClickFocus);
    c.drawingScrollArea->setWidget(c.canvas);
}

}  // namespace

// Calling an empty std::function throws, so a resize that comes before onResize is assigned stops
// after the base class.
void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize) onResize();
}

// Meant to run before the client is shown, since Qt does not show children added to a visible
// parent by itself.
MainWindowControls BuildMainWindowControls(ClientArea* client, const MapModel& doc) {
    MainWindowControls c;
    c.client = client;
    BuildToolBar(c);
    BuildPalette(c);
    BuildUrlPanel(c);
    BuildDrawingArea(c, doc);
    return c;
}

// Needs a struct filled by BuildMainWindowControls, as no pointer is checked for null. The const
// covers the pointers, not the widgets they lead to.
void ApplyClientLayout(const MainWindowControls& c, int width, int height) {
    const ClientLayout layout = ClientLayoutRule(width, height);
    c.toolBar->resize(width, c.toolBar->height());  // the tool bar spans the top
    c.toolPalette->resize(c.toolPalette->width(), layout.toolPaletteHeight);
    // The frame takes its new size before contentsRect() is read below; in the other order the
    // scroll area would stay one resize behind.
    c.drawingFrame->resize(layout.drawingFrameWidth, layout.drawingFrameHeight);
    c.drawingScrollArea->setGeometry(c.drawingFrame->contentsRect());  // the scroll box fills its frame
    c.urlPanel->resize(layout.urlPanelWidth, c.urlPanel->height());
    // The three fields share one width, so their right ends stay in line, though Alt Text has no
    // button beside it.
    c.defaultUrlField->resize(layout.urlFieldWidth, c.defaultUrlField->height());
    c.hotSpotUrlField->resize(layout.urlFieldWidth, c.hotSpotUrlField->height());
    c.altTextField->resize(layout.urlFieldWidth, c.altTextField->height());
    // Only the left edge follows the fields; y() keeps the rows set in BuildUrlPanel, 5 and 32.
    c.defaultUrlListButton->move(layout.urlButtonLeft, c.defaultUrlListButton->y());
    c.hotSpotUrlListButton->move(layout.urlButtonLeft, c.hotSpotUrlListButton->y());
}

}  // namespace quorvel
