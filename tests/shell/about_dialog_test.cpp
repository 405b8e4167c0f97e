// The About box: its lines, and a click anywhere on it closes it with OK.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "shell/about_dialog.h"
#include "shell/run_in_modal.h"

namespace quorvel {
namespace {

// Checks the box's texts and font sizes without showing it, then its closing and its position
// while it runs modally. exec() blocks until the box closes, so those tests hand WhenModal a
// lambda beforehand, and it acts while the box is open. The lambdas only record what they see in
// local variables, which are checked once exec() has returned.
TEST(AboutDialog, ShowsTheMakerTheProductAndTheNotice) {
    AboutDialog about;
    EXPECT_EQ(about.MakerLine()->text(), QStringLiteral("The Quorvel Project"));
    EXPECT_EQ(about.ProductLine()->text(), QStringLiteral("Quorvel 1.0"));
    EXPECT_EQ(about.NoticeLine()->text(), QStringLiteral("Free software under the MIT License"));
    EXPECT_EQ(about.MakerMark()->text(), QStringLiteral("TM"));
    EXPECT_EQ(about.ProductMark()->text(), QStringLiteral("TM"));
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_GT(about.ProductLine()->font().pointSize(), about.MakerLine()->font().pointSize());
    EXPECT_GT(about.MakerLine()->font().pointSize(), about.NoticeLine()->font().pointSize());
}

// Where on the box the click lands: the box itself, each line and each mark.
enum class Target { Box, Maker, MakerMark, Product, ProductMark, Notice };

class AboutClickTest : public ::testing::TestWithParam<Target> {};

QWidget* WidgetOf(AboutDialog& about, Target target) {
    switch (target) {
        case Target::Box: return &about;
        case Target::Maker: return about.MakerLine();
        case Target::MakerMark: return about.MakerMark();
        case Target::Product: return about.ProductLine();
        case Target::ProductMark: return about.ProductMark();
        case Target::Notice: return about.NoticeLine();
    }
    // Reached only by a value outside the enumerators; without it the function could end without
    // returning a widget.
    return &about;
}

TEST_P(AboutClickTest, AClickClosesTheBoxWithOk) {
    AboutDialog about;
    bool wasOpen = false;
    bool stayedOpenAfterRightClick = false;
    testsupport::WhenModal(&about, [&] {
        wasOpen = about.isVisible();
        QWidget* target = WidgetOf(about, GetParam());
        // The box's corner, clear of the lines; a line's centre otherwise.
        const QPoint local = GetParam() == Target::Box ? QPoint(3, 3) : target->rect().center();
        // The clicks go to the box's window, so a point inside a label has to be converted to the
        // box's coordinates first.
        const QPoint inBox = target->mapTo(&about, local);
        // Through the window system, as a real click arrives.
        QTest::mouseClick(about.windowHandle(), Qt::RightButton, {}, inBox);
        // Read between the two clicks: the final result alone could not show that the right button
        // left the box open.
        stayedOpenAfterRightClick = about.isVisible();
        QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, inBox);
    });
    const int result = about.exec();
    EXPECT_TRUE(wasOpen);
    EXPECT_TRUE(stayedOpenAfterRightClick);
    EXPECT_EQ(result, QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, AboutClickTest,
                         ::testing::Values(Target::Box, Target::Maker, Target::MakerMark, Target::Product,
                                           Target::ProductMark, Target::Notice));

TEST(AboutDialog, IsCentredOnTheScreen) {
    AboutDialog about;
    QPoint centre;
    testsupport::WhenModal(&about, [&] { centre = about.frameGeometry().center(); });
    about.exec();
    // Uses the whole screen, not the area left free by panels, so a panel does not move the
    // expected centre.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // QRect::center() gives whole pixels, so rounding can shift either centre. One pixel off both
    // across and down adds up to 2 and still passes.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
}

}  // namespace
}  // namespace quorvel
