// What the desktop knows the editor by: the desktop entry's id, and the
// window icon the program carries for wherever it runs from.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>


#include "shell/application_identity.h"

namespace quorvel {
namespace {

// Compared premultiplied, as pixmaps hold them.
QImage Pixels(const QIcon& icon, int side) {
    return icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Without an icon theme that knows Quorvel (a build not installed), the icon
// is the built-in one: every hicolor size, each the PNG made for the theme.
TEST(ApplicationIdentity, TheBuiltInIconHoldsEverySizeOfTheThemesIcon) {
    const QTemporaryDir emptyTheme;
    const QStringList searchPaths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({emptyTheme.path()});
    const QIcon icon = ApplicationIcon();
    QIcon::setThemeSearchPaths(searchPaths);
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side)));
        const QString png = QStringLiteral(QUORVEL_BINARY_DIR "/data/icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(DesktopId());
        const QImage expected = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(expected.isNull()) << png.toStdString();
        EXPECT_EQ(Pixels(icon, side), expected);
    }
}

TEST(ApplicationIdentity, TheApplicationGetsItsNameDesktopEntryAndWindowIcon) {
    SetApplicationIdentity();
    EXPECT_EQ(QApplication::applicationName(), "Quorvel");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.quorvel.quorvel");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(Pixels(QApplication::windowIcon(), 48), Pixels(ApplicationIcon(), 48));
}

}  // namespace
}  // namespace quorvel
