// The Preferences dialog: the outline colour button asks for a colour and
// shows the one chosen; Default goes back to the default colour; a cancelled
// choice keeps the colour.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "shell/preferences_dialog.h"
#include "shell/run_in_modal.h"

namespace quorvel {
namespace {

const QColor kBlue(0, 0, 255);

TEST(PreferencesDialog, TheColourChosenIsShownAndKeptUntilDefault) {
    std::optional<QColor> answer = QColor(255, 255, 0);
    QColor askedWith;
    PreferencesDialog dialog(kBlue, kBlue, nullptr, [&](const QColor& current, QWidget*) {
        askedWith = current;
        return answer.value_or(QColor());
    });
    EXPECT_EQ(dialog.OutlineColour(), kBlue);
    EXPECT_FALSE(dialog.DefaultButton()->isEnabled());  // the default already
    QTest::mouseClick(dialog.ColourButton(), Qt::LeftButton);
    EXPECT_EQ(askedWith, kBlue);
    EXPECT_EQ(dialog.OutlineColour(), QColor(255, 255, 0));
    EXPECT_EQ(dialog.ColourButton()->text(), "#ffff00");
    EXPECT_TRUE(dialog.DefaultButton()->isEnabled());
    answer.reset();  // cancelled: the colour stays
    QTest::mouseClick(dialog.ColourButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.OutlineColour(), QColor(255, 255, 0));
    QTest::mouseClick(dialog.DefaultButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.OutlineColour(), kBlue);
    EXPECT_EQ(dialog.ColourButton()->text(), "#0000ff");
}

TEST(PreferencesDialog, TheControlsHaveNamesForAssistiveTools) {
    PreferencesDialog dialog(kBlue, kBlue);
    EXPECT_FALSE(dialog.ColourButton()->accessibleName().isEmpty());
    EXPECT_FALSE(dialog.DefaultButton()->accessibleName().isEmpty());
}

// Without a chooser given, the button opens a colour dialog.
TEST(PreferencesDialog, TheColourButtonOpensAColourDialog) {
    PreferencesDialog dialog(kBlue, kBlue);
    QTimer::singleShot(0, &dialog, [] {
        auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(colours, nullptr);
        colours->setCurrentColor(QColor(0, 255, 0));
        colours->accept();
    });
    QTest::mouseClick(dialog.ColourButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.OutlineColour(), QColor(0, 255, 0));
}

}  // namespace
}  // namespace quorvel
