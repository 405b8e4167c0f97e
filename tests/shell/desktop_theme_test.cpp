// The window and its dialogs under a light and a dark theme: every text
// Quorvel shows reads against its background (WCAG AA, 4.5:1), a greyed
// glyph reads fainter than its normal form, and every control a user can
// reach is named for a screen reader.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/colour_contrast.h"
#include "shell/about_dialog.h"
#include "shell/glyphs.h"
#include "shell/hint_dialog.h"
#include "editing/tool_test_support.h"
#include "shell/main_window_fixture.h"
#include "shell/save_map_dialog.h"
#include "shell/scale_map_dialog.h"
#include "shell/url_list_dialog.h"
#include "shell/map_list_dialog.h"
#include "shell/source_dialog.h"

namespace quorvel {
namespace {

using testsupport::MainWindowTest;

// A dark theme as desktops ship it: light text on dark greys, a blue accent.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor light(235, 235, 235);
    const QColor dim(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, light);
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, dim);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    return p;
}

struct Theme {
    const char* name;
    QPalette (*palette)();
};

QPalette LightPalette() { return QApplication::style()->standardPalette(); }

const Theme kThemes[] = {{"light", &LightPalette}, {"dark", &DarkPalette}};

// The roles a widget's text is painted in: text fields and lists in Text on
// Base, push and tool buttons in ButtonText on Button, the rest (labels, group
// titles, check boxes) in WindowText on Window.
std::pair<QPalette::ColorRole, QPalette::ColorRole> TextRoles(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w))
        return {QPalette::Text, QPalette::Base};
    if (qobject_cast<const QComboBox*>(w)) return {QPalette::ButtonText, QPalette::Button};
    if (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
        !qobject_cast<const QRadioButton*>(w))
        return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

bool ShowsText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return !button->text().isEmpty();
    if (auto* group = qobject_cast<const QGroupBox*>(w)) return !group->title().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

// Every enabled widget under `top` that shows text, with its contrast.
void ExpectReadableTexts(QWidget* top, const char* theme) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.push_back(top);
    int checked = 0;
    for (QWidget* w : widgets) {
        if (!w->isEnabled() || !ShowsText(w)) continue;
        const auto [text, background] = TextRoles(w);
        const QColor fg = w->palette().color(QPalette::Active, text);
        const QColor bg = w->palette().color(QPalette::Active, background);
        ++checked;
        EXPECT_GE(ContrastRatio(fg, bg), kTextContrast)
            << theme << ": " << top->objectName().toStdString() << " / " << w->metaObject()->className() << " "
            << w->objectName().toStdString() << " " << fg.name().toStdString() << " on " << bg.name().toStdString();
    }
    EXPECT_GT(checked, 0) << top->objectName().toStdString();
}

class DesktopThemeTest : public MainWindowTest, public ::testing::WithParamInterface<Theme> {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(GetParam().palette());
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setPalette(saved_);
    }

private:
    QPalette saved_;
};

TEST_P(DesktopThemeTest, EveryTextOfTheWindowAndItsDialogsReads) {
    StartWithMap();
    const char* theme = GetParam().name;
    ExpectReadableTexts(window.get(), theme);
    HintWindow* hints = window->Help().hintWindow();
    for (int page = 0; page < 6; ++page) {
        hints->ShowPage(page);
        ExpectReadableTexts(hints, theme);
    }
    hints->hide();
    ExpectReadableTexts(window->Help().aboutDialog(), theme);
    ExpectReadableTexts(window->sourceDialog(), theme);
    ExpectReadableTexts(window->Urls().urlListDialog(), theme);
    ExpectReadableTexts(window->saveMapDialog(), theme);
    ExpectReadableTexts(window->mapListDialog(), theme);
    ExpectReadableTexts(window->scaleMapDialog(), theme);
}

// The dark theme's main window, kept for a look at it.
TEST_P(DesktopThemeTest, TheWindowIsPicturedInTheTestOutput) {
    StartWithMap(QSize(320, 200));
    QDir output(QStringLiteral(QUORVEL_BINARY_DIR "/test-output"));
    ASSERT_TRUE(output.mkpath(QStringLiteral(".")));
    const QString file = output.filePath(QStringLiteral("main-window-%1.png").arg(GetParam().name));
    const QPixmap shot = window->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    // The picture is the theme's: its window colour is the most common one.
    const QImage image = shot.toImage();
    const QColor corner = image.pixelColor(image.width() - 3, image.height() / 2);
    EXPECT_EQ(IsLight(corner), IsLight(GetParam().palette().color(QPalette::Window))) << corner.name().toStdString();
}

// How far the drawn pixels of a glyph stand out from the button colour: the
// contrast of each pixel laid over the button, weighted by its coverage.
double InkContrast(const QImage& glyph, const QColor& button) {
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QColor pixel = glyph.pixelColor(x, y);
            if (pixel.alpha() == 0) continue;
            const QColor over = Blend(button, QColor(pixel.red(), pixel.green(), pixel.blue()), pixel.alphaF());
            sum += (ContrastRatio(over, button) - 1) * pixel.alphaF();
            weight += pixel.alphaF();
        }
    }
    return weight > 0 ? sum / weight : 0;
}

TEST_P(DesktopThemeTest, AGreyedGlyphReadsFainterThanItsNormalForm) {
    const QColor button = GetParam().palette().color(QPalette::Button);
    for (Glyph glyph : {Glyph::OpenImage, Glyph::NewMap, Glyph::OpenMap, Glyph::SaveMap, Glyph::Cut, Glyph::Copy,
                        Glyph::Paste, Glyph::BringToFront, Glyph::SendToBack, Glyph::UrlList, Glyph::MoveEdit,
                        Glyph::Polygon, Glyph::Rectangle, Glyph::Circle, Glyph::AddPoints, Glyph::RemovePoints,
                        Glyph::Undo, Glyph::Redo}) {
        SCOPED_TRACE(static_cast<int>(glyph));
        const QIcon icon = GlyphIcon(glyph);
        const QSize side(kGlyphSize, kGlyphSize);
        const QImage normal = icon.pixmap(side, 1.0, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage greyed = icon.pixmap(side, 1.0, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        const double normalInk = InkContrast(normal, button);
        const double greyedInk = InkContrast(greyed, button);
        EXPECT_LT(greyedInk, normalInk) << GetParam().name;
        // And the normal form does stand out: its lines reach at least the
        // contrast asked of a graphic's parts somewhere.
        double strongest = 1;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x)
                if (normal.pixelColor(x, y).alpha() == 255)
                    strongest = std::max(strongest, ContrastRatio(normal.pixelColor(x, y), button));
        EXPECT_GE(strongest, kGraphicContrast) << GetParam().name;
    }
}

// The interactive parts of the accessibility tree, with the names a screen
// reader would announce.
void CollectUnnamed(QAccessibleInterface* node, std::vector<std::string>& unnamed, int depth = 0) {
    if (!node || depth > 40) return;
    static const QAccessible::Role kInteractive[] = {
        QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,    QAccessible::Slider,      QAccessible::ButtonMenu,
        QAccessible::ButtonDropDown, QAccessible::ListItem, QAccessible::PageTab,
    };
    const bool interactive = std::find(std::begin(kInteractive), std::end(kInteractive), node->role()) !=
                             std::end(kInteractive);
    if (interactive && !node->state().invisible && node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* object = node->object();
        unnamed.push_back(std::to_string(node->role()) + " " +
                          (object ? object->objectName().toStdString() + " (" + object->metaObject()->className() + ")"
                                  : std::string("(item)")));
    }
    for (int i = 0; i < node->childCount(); ++i) CollectUnnamed(node->child(i), unnamed, depth + 1);
}

TEST_P(DesktopThemeTest, NoInteractiveControlIsUnnamed) {
    StartWithMap();
    Doc().HotSpots.push_back(testing::MakeRect(5, 5, 40, 40, "a.htm"));
    window->Document().AnnounceAllHotSpots();
    testsupport::RunIdlePeriod();
    std::vector<std::string> unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(window.get()), unnamed);
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
    // The buttons are named for what they do, not for the glyph they show.
    QAccessibleInterface* polygon = QAccessible::queryAccessibleInterface(C().polygonToolButton);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->text(QAccessible::Name), "Polygon tool");
    EXPECT_EQ(C().polygonToolButton->toolTip(), "Polygon");
}

INSTANTIATE_TEST_SUITE_P(Themes, DesktopThemeTest, ::testing::ValuesIn(kThemes),
                         [](const ::testing::TestParamInfo<Theme>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
