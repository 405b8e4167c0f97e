// The glyph icons of the tool bar, the tool palette and the URL List buttons:
// which form and which density of a glyph a button is shown, at what size, and
// that a picture once drawn is handed out again rather than drawn anew.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "shell/glyphs.h"

namespace quorvel {
namespace {

constexpr Glyph kAllGlyphs[] = {
    Glyph::OpenImage, Glyph::NewMap,    Glyph::OpenMap,   Glyph::SaveMap,   Glyph::Cut,       Glyph::Copy,
    Glyph::Paste,     Glyph::BringToFront, Glyph::SendToBack, Glyph::UrlList, Glyph::MoveEdit, Glyph::Polygon,
    Glyph::Rectangle, Glyph::Circle,    Glyph::AddPoints, Glyph::RemovePoints, Glyph::Trace, Glyph::Undo, Glyph::Redo,
};

QPixmap Shown(const QIcon& icon, int side, qreal density, QIcon::Mode mode = QIcon::Normal,
              QIcon::State state = QIcon::Off) {
    return icon.pixmap(QSize(side, side), density, mode, state);
}

// The pixels alone, whatever density the pixmap claims.
QImage Pixels(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

bool AllGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)) return false;
        }
    }
    return true;
}

// A disabled button shows the greyed form, also when it is a checked tool
// button; an enabled one the glyph in its colours, checked or not.
TEST(GlyphIcons, DisabledButtonsShowTheGreyedFormInEitherState) {
    for (const Glyph glyph : kAllGlyphs) {
        SCOPED_TRACE(static_cast<int>(glyph));
        const QIcon icon = GlyphIcon(glyph);
        const QImage normal = Pixels(Shown(icon, kGlyphSize, 1.0));
        const QImage greyed = Pixels(Shown(icon, kGlyphSize, 1.0, QIcon::Disabled));
        EXPECT_NE(greyed, normal);
        EXPECT_TRUE(AllGrey(greyed));
        EXPECT_EQ(Pixels(Shown(icon, kGlyphSize, 1.0, QIcon::Disabled, QIcon::On)), greyed);
        EXPECT_EQ(Pixels(Shown(icon, kGlyphSize, 1.0, QIcon::Normal, QIcon::On)), normal);
    }
}

struct SizeCase {
    const char* name;
    int side;         // the size asked for, in device-independent pixels
    qreal density;    // the screen's
    int shownPixels;  // the side of the picture handed out
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class GlyphSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The picture is drawn at the density nearest the screen's (the lower one
// halfway), never enlarged, and shrunk to fit a smaller button.
TEST_P(GlyphSizeTest, DrawnAtTheNearestDensityAndNeverEnlarged) {
    const SizeCase& c = GetParam();
    const QPixmap shown = Shown(GlyphIcon(Glyph::Circle), c.side, c.density);
    EXPECT_EQ(shown.size(), QSize(c.shownPixels, c.shownPixels));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GlyphSizeTest,
    ::testing::Values(SizeCase{"UrlButton", 13, 1.0, 13}, SizeCase{"ToolButton", 18, 1.0, 18},
                      SizeCase{"LargerButton", 26, 1.0, 18}, SizeCase{"DoubleDensity", 18, 2.0, 36},
                      SizeCase{"UrlButtonDoubleDensity", 13, 2.0, 26},
                      SizeCase{"LargerButtonDoubleDensity", 26, 2.0, 36},
                      SizeCase{"HalfwayTakesTheLower", 18, 1.5, 18}, SizeCase{"PastHalfway", 18, 1.6, 29}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// At double density the glyph is drawn anew with twice the detail, not the
// normal picture enlarged; a smaller button gets the full-size picture scaled
// down smoothly, as the URL List buttons always have.
TEST(GlyphIcons, EachDensityIsDrawnAndSmallerSizesAreScaledDown) {
    const QIcon icon = GlyphIcon(Glyph::Polygon);
    const QPixmap normal = Shown(icon, kGlyphSize, 1.0);
    const QImage dense = Pixels(Shown(icon, kGlyphSize, 2.0));
    EXPECT_NE(dense, Pixels(normal.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    EXPECT_EQ(Pixels(Shown(icon, 13, 1.0)), Pixels(normal.scaled(13, 13, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// A picture once drawn (or scaled) comes back as the same pixmap: the icon
// draws nothing again when a button repaints.
TEST(GlyphIcons, APictureAskedForAgainIsTheOneDrawnBefore) {
    const QIcon icon = GlyphIcon(Glyph::Paste);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        for (const int side : {13, kGlyphSize}) {
            SCOPED_TRACE(std::to_string(int(mode)) + " at " + std::to_string(side));
            const qint64 first = Shown(icon, side, 1.0, mode).cacheKey();
            EXPECT_EQ(Shown(icon, side, 1.0, mode).cacheKey(), first);
        }
    }
}

// An icon theme in a folder of its own holding, of the tool bar's commands,
// edit-undo alone, a red square.
class ThemedGlyphIcons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath("check/22x22/actions");
        QFile index(folder.filePath("check/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=check\nDirectories=22x22/actions\n\n[22x22/actions]\nSize=22\nType=Fixed\n");
        index.close();
        red = QImage(22, 22, QImage::Format_ARGB32);
        red.fill(QColor(255, 0, 0));
        ASSERT_TRUE(red.save(folder.filePath("check/22x22/actions/edit-undo.png")));
        searchPaths = QIcon::themeSearchPaths();
        themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({folder.path()});
        QIcon::setThemeName("check");
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    }
    QTemporaryDir folder;
    QImage red;
    QStringList searchPaths;
    QString themeName;
};

TEST_F(ThemedGlyphIcons, TheThemesIconWhereItHasOneTheGlyphElsewhere) {
    EXPECT_EQ(Pixels(Shown(ThemedGlyphIcon(Glyph::Undo), 22, 1.0)), red);
    for (const Glyph glyph : {Glyph::Redo, Glyph::OpenImage, Glyph::Polygon}) {
        SCOPED_TRACE(static_cast<int>(glyph));
        EXPECT_EQ(Pixels(Shown(ThemedGlyphIcon(glyph), kGlyphSize, 1.0)), Pixels(Shown(GlyphIcon(glyph), kGlyphSize, 1.0)));
    }
}

// The names are the freedesktop ones of the commands; Quorvel's own commands
// have none, and no two commands share one.
TEST(GlyphThemeNames, AreTheDesktopsNamesOfTheCommands) {
    EXPECT_STREQ(GlyphThemeName(Glyph::OpenMap), "document-open");
    EXPECT_STREQ(GlyphThemeName(Glyph::SaveMap), "document-save");
    EXPECT_STREQ(GlyphThemeName(Glyph::Undo), "edit-undo");
    EXPECT_STREQ(GlyphThemeName(Glyph::Paste), "edit-paste");
    for (const Glyph own : {Glyph::OpenImage, Glyph::BringToFront, Glyph::SendToBack, Glyph::UrlList, Glyph::MoveEdit,
                            Glyph::Polygon, Glyph::Rectangle, Glyph::Circle, Glyph::AddPoints, Glyph::RemovePoints})
        EXPECT_EQ(GlyphThemeName(own), nullptr) << static_cast<int>(own);
    std::set<std::string> names;
    int named = 0;
    for (const Glyph glyph : kAllGlyphs) {
        if (const char* name = GlyphThemeName(glyph)) {
            names.insert(name);
            ++named;
        }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(named));
}

}  // namespace
}  // namespace quorvel
