#include "shell/main_window_controls.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include "editing/map_canvas.h"
#include "shell/glyphs.h"
#include "shell/resize_rule.h"

namespace quorvel {
namespace {

constexpr int kToolBarHeight = 30;
constexpr int kPaletteWidth = 30;
constexpr int kUrlPanelHeight = 58;
constexpr int kButtonSide = 25;
constexpr int kUrlButtonSide = 20;

QFrame* Panel(QWidget* parent, const char* name, QRect place) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(place);
    return panel;
}

// A bitmap button: its glyph, its hint as the tool tip, no part in tabbing.
QToolButton* Button(QWidget* parent, const char* name, QRect place, const QIcon& glyph, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setIcon(glyph);
    button->setIconSize(QSize(place.width() - 7, place.height() - 7));
    if (hint) button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* ToolBarButton(QWidget* parent, const char* name, int left, Glyph glyph, const char* hint) {
    return Button(parent, name, QRect(left, 2, kButtonSide, kButtonSide), GlyphIcon(glyph), hint);
}

void BuildToolBar(MainWindowControls& c) {
    c.Panel1 = Panel(c.client, "Panel1", QRect(0, 0, kDesignClientSize.width(), kToolBarHeight));
    c.BitBtn1 = ToolBarButton(c.Panel1, "BitBtn1", 2, Glyph::OpenImage, "Open Image File");
    c.BitBtn2 = ToolBarButton(c.Panel1, "BitBtn2", 38, Glyph::NewMap, "New Image Map");
    c.BitBtn3 = ToolBarButton(c.Panel1, "BitBtn3", 63, Glyph::OpenMap, "Open Image Map");
    c.BitBtn4 = ToolBarButton(c.Panel1, "BitBtn4", 88, Glyph::SaveMap, "Save Image Map");
    c.BitBtn6 = ToolBarButton(c.Panel1, "BitBtn6", 124, Glyph::Cut, "Cut");
    c.BitBtn7 = ToolBarButton(c.Panel1, "BitBtn7", 149, Glyph::Copy, "Copy");
    c.BitBtn8 = ToolBarButton(c.Panel1, "BitBtn8", 174, Glyph::Paste, "Paste");
    c.BitBtn5 = ToolBarButton(c.Panel1, "BitBtn5", 210, Glyph::BringToFront, "Bring to Front");
    c.BitBtn9 = ToolBarButton(c.Panel1, "BitBtn9", 235, Glyph::SendToBack, "Send to Back");
}

void BuildPalette(MainWindowControls& c) {
    c.ToolPanel = Panel(c.client, "ToolPanel", QRect(0, kToolBarHeight, kPaletteWidth, 368));
    struct ToolButton {
        const char* name;
        int top;
        Glyph glyph;
        const char* hint;
    };
    static constexpr std::array<ToolButton, 6> kTools{{
        {"SpeedButton1", 57, Glyph::MoveEdit, nullptr},
        {"SpeedButton2", 94, Glyph::Polygon, "Polygon"},
        {"SpeedButton3", 119, Glyph::Rectangle, "Rectangle"},
        {"SpeedButton4", 144, Glyph::Circle, "Circle"},
        {"SpeedButton5", 181, Glyph::AddPoints, "Add Points to Polygon"},
        {"SpeedButton6", 206, Glyph::RemovePoints, "Remove Points from Polygon"},
    }};
    c.ToolGroup = new QButtonGroup(c.ToolPanel);
    c.ToolGroup->setExclusive(true);
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        const ToolButton& tool = kTools[i];
        QToolButton* button =
            Button(c.ToolPanel, tool.name, QRect(2, tool.top, kButtonSide, kButtonSide), GlyphIcon(tool.glyph),
                   tool.hint);
        button->setCheckable(true);
        button->setAutoRaise(true);
        c.ToolGroup->addButton(button, static_cast<int>(i));
        c.SpeedButtons[i] = button;
    }
    c.SpeedButtons[0]->setChecked(true);  // Move/Edit is down at start
}

QLineEdit* UrlField(QWidget* parent, const char* name, int top) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(98, top, 444, 20);
    return field;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int top, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(5, top);
    label->setBuddy(buddy);
    label->adjustSize();
    return label;
}

void BuildUrlPanel(MainWindowControls& c) {
    c.Panel3 = Panel(c.client, "Panel3", QRect(kPaletteWidth, kToolBarHeight, 569, kUrlPanelHeight));
    // One icon for both URL List buttons, so that its pictures are drawn once.
    const QIcon urlList = GlyphIcon(Glyph::UrlList);
    c.Edit2 = UrlField(c.Panel3, "Edit2", 5);
    c.Label1 = Label(c.Panel3, "Label1", "&Default URL:", 5, c.Edit2);
    c.BitBtn13 = Button(c.Panel3, "BitBtn13", QRect(542, 5, kUrlButtonSide, kUrlButtonSide), urlList, "URL List");
    c.Edit3 = UrlField(c.Panel3, "Edit3", 32);
    c.Label2 = Label(c.Panel3, "Label2", "Hot&Spot URL:", 32, c.Edit3);
    c.BitBtn14 = Button(c.Panel3, "BitBtn14", QRect(542, 32, kUrlButtonSide, kUrlButtonSide), urlList, "URL List");
}

void BuildDrawingArea(MainWindowControls& c, const MapDocument& doc) {
    const int top = kToolBarHeight + kUrlPanelHeight;
    c.Panel2 = Panel(c.client, "Panel2", QRect(kPaletteWidth, top, 569, 310));
    c.ScrollBox1 = new QScrollArea(c.Panel2);
    c.ScrollBox1->setObjectName("ScrollBox1");
    c.ScrollBox1->setFrameShape(QFrame::NoFrame);
    c.ScrollBox1->setWidgetResizable(false);
    c.ScrollBox1->setGeometry(c.Panel2->contentsRect());
    c.PaintBox = new MapCanvas(doc);
    c.PaintBox->setObjectName("PaintBox");
    c.ScrollBox1->setWidget(c.PaintBox);
}

}  // namespace

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize) onResize();
}

MainWindowControls BuildMainWindowControls(ClientArea* client, const MapDocument& doc) {
    MainWindowControls c;
    c.client = client;
    BuildToolBar(c);
    BuildPalette(c);
    BuildUrlPanel(c);
    BuildDrawingArea(c, doc);
    return c;
}

void ApplyFormResize(const MainWindowControls& c, int width, int height) {
    const ClientLayout layout = FormResizeRule(width, height);
    c.Panel1->resize(width, c.Panel1->height());  // the tool bar spans the top
    c.ToolPanel->resize(c.ToolPanel->width(), layout.toolPanelHeight);
    c.Panel2->resize(layout.panel2Width, layout.panel2Height);
    c.ScrollBox1->setGeometry(c.Panel2->contentsRect());  // the scroll box fills its frame
    c.Panel3->resize(layout.panel3Width, c.Panel3->height());
    c.Edit2->resize(layout.urlFieldWidth, c.Edit2->height());
    c.Edit3->resize(layout.urlFieldWidth, c.Edit3->height());
    c.BitBtn13->move(layout.urlButtonLeft, c.BitBtn13->y());
    c.BitBtn14->move(layout.urlButtonLeft, c.BitBtn14->y());
}

}  // namespace quorvel
