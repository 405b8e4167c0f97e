// The file dialogs of Open Image and Open Map through their widgets: the name
// box's completer, whose list must not outlive the dialog.
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>

#include "shell/open_image_dialog.h"
#include "shell/open_map_dialog.h"
#include "support/modal_script.h"

namespace quorvel {
namespace {

using testing::ModalScript;

QAbstractItemView* CompleterList(QFileDialog* d) {
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    return edit && edit->completer() ? edit->completer()->popup() : nullptr;
}

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<OpenFileDialog>()> make;
    const char* file;
    bool accept;  // else Cancel
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class CompleterTest : public ::testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        startDir = QDir::currentPath();
        QDir::setCurrent(folder.path());
        for (const char* name : {"field.gif", "fields.gif", "nav.map", "navigation.map", "other.txt"}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }
    void TearDown() override { QDir::setCurrent(startDir); }

    QTemporaryDir folder;
    QString startDir;
};

// A name typed that matches listed files brings up the completer's list; the
// dialog closing with OK (Enter) or Cancel takes it away too, so that no strip
// of it is left over the window for the next click or key.
TEST_P(CompleterTest, ItsListGoesWithTheDialog) {
    const DialogCase& c = GetParam();
    std::unique_ptr<OpenFileDialog> dialog = c.make();
    bool listShownWhileTyping = false;
    ModalScript script;
    script.On<OpenFileDialog>("open dialog", [&](OpenFileDialog* d) {
        auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        edit->setFocus();
        QTest::keyClicks(edit, c.file);
        // The completer reads the folder in the background; its list comes up
        // at a keystroke once it knows the files.
        for (int tries = 0; tries < 100 && !(CompleterList(d) && CompleterList(d)->isVisible()); ++tries) {
            QTest::qWait(20);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, QString(QChar(c.file[std::strlen(c.file) - 1])));
        }
        listShownWhileTyping = CompleterList(d) && CompleterList(d)->isVisible();
        if (c.accept) {
            QTest::keyClick(edit, Qt::Key_Return);
            if (d->isVisible() && CompleterList(d) && CompleterList(d)->isVisible())
                QTest::keyClick(CompleterList(d), Qt::Key_Return);  // Enter may first take the list's pick
        } else {
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        }
    });
    const std::optional<QString> chosen = dialog->ChooseFile();
    EXPECT_TRUE(script.AllStepsRan()) << script.Report();
    ASSERT_TRUE(listShownWhileTyping) << "the completer's list never came up";
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_NE(CompleterList(dialog.get()), nullptr);
    EXPECT_FALSE(CompleterList(dialog.get())->isVisible());
    if (c.accept) {
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, folder.filePath(c.file));
    } else {
        EXPECT_FALSE(chosen.has_value());
    }
}

// Open Map offers pages of both endings under one entry.
TEST(OpenMapDialogTypes, PagesEndInHtmOrHtml) {
    OpenMapDialog dialog;
    EXPECT_EQ(dialog.nameFilters(),
              QStringList({"Server Side Maps (*.map)", "HTML Client Side (*.htm *.html)", "All files (*)"}));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, CompleterTest,
    ::testing::Values(
        DialogCase{"OpenImageEnter", [] { return std::make_unique<OpenImageDialog>(); }, "field.gif", true},
        DialogCase{"OpenImageCancel", [] { return std::make_unique<OpenImageDialog>(); }, "fiel", false},
        DialogCase{"OpenMapEnter", [] { return std::make_unique<OpenMapDialog>(); }, "nav.map", true},
        DialogCase{"OpenMapCancel", [] { return std::make_unique<OpenMapDialog>(); }, "nav", false}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
