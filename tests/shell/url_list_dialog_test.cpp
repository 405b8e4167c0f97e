// The URL List dialog through its real widgets: Add, Remove, a click and a double
// click in the list, Help, and the steps of the URL List buttons.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QFile>

#include "platform/help_viewer.h"
#include "shell/url_field.h"
#include "shell/url_list_dialog.h"
#include "shell/url_list_file.h"
#include "shell/run_in_modal.h"

namespace quorvel {
namespace {

using testsupport::WhenModal;

// Drives a UrlListDialog with simulated mouse and key input and checks its entries, its text field
// and the result of ChooseUrl. Every test of the fixture starts from the same three entries, the
// last holding a Latin-1 byte that is not valid UTF-8. Tests of the list alone just show the
// dialog. Tests of ChooseUrl first hand their clicks to WhenModal, because the call does not
// return until the dialog has closed. The last test stands outside the fixture and joins the
// dialog to a UrlListStore and a real file.
class UrlDialogTest : public ::testing::Test {
protected:
    void SetUp() override { dialog_.SetEntries({"http://a/", "http://b/", "caf\xe9"}); }

    QPoint EntryPoint(int row) const {
        return dialog_.urlList()->visualItemRect(dialog_.urlList()->item(row)).center();
    }
    // A point in the list below its last entry.
    QPoint BelowTheEntries() const {
        QListWidget* list = dialog_.urlList();
        // The point is 20 pixels under the bottom edge of the last row, so it hits no entry. The
        // list must hold at least one entry, since item(count - 1) is used directly.
        return QPoint(10, list->visualItemRect(list->item(list->count() - 1)).bottom() + 20);
    }
    void ClickList(const QPoint& at) { QTest::mouseClick(dialog_.urlList()->viewport(), Qt::LeftButton, {}, at); }
    void DoubleClickList(const QPoint& at) {
        // A real double click: press, release, double-click press, release.
        QWidget* viewport = dialog_.urlList()->viewport();
        // On an entry, this first click already selects the row, so the double click finds a
        // selection.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }
    int SelectedRow() const {
        const auto selected = dialog_.urlList()->selectedItems();
        // Row 0 is a valid selection, so an empty one is reported as -1.
        return selected.isEmpty() ? -1 : dialog_.urlList()->row(selected.first());
    }

    UrlListDialog dialog_;
};

TEST_F(UrlDialogTest, AddAppendsEditOnesTextUnchangedAlsoWhenEmptyOrRepeated) {
    dialog_.show();
    // The texts are a repeat of the first entry, an empty one and one with a blank at each end.
    // All three must arrive as they are: nothing is trimmed, skipped or merged.
    for (const QString& text : {QStringLiteral("http://a/"), QString(), QStringLiteral(" x ")}) {
        dialog_.urlField()->setText(text);
        QTest::mouseClick(dialog_.addButton(), Qt::LeftButton);
    }
    EXPECT_EQ(dialog_.Entries(), (UrlList{"http://a/", "http://b/", "caf\xe9", "http://a/", "", " x "}));
}

TEST_F(UrlDialogTest, RemoveDeletesTheSelectedEntryAndNothingWithoutASelection) {
    dialog_.show();
    QTest::mouseClick(dialog_.removeButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_.Entries().size(), 3u);  // nothing selected yet

    ClickList(EntryPoint(1));
    // Stops here if the click missed the row, because the removal below would then prove nothing.
    ASSERT_EQ(SelectedRow(), 1);
    QTest::mouseClick(dialog_.removeButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_.Entries(), (UrlList{"http://a/", "caf\xe9"}));
    // The next press takes nothing the user did not pick.
    QTest::mouseClick(dialog_.removeButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_.Entries(), (UrlList{"http://a/", "caf\xe9"}));
}

TEST_F(UrlDialogTest, AClickCopiesTheSelectedEntryIntoEditOne) {
    dialog_.show();
    dialog_.urlField()->setText("typed");
    // The typed text is a marker: it survives only if the click copies nothing.
    ClickList(BelowTheEntries());  // nothing selected: nothing copied
    EXPECT_EQ(dialog_.urlField()->text(), QStringLiteral("typed"));

    ClickList(EntryPoint(1));
    EXPECT_EQ(dialog_.urlField()->text(), QStringLiteral("http://b/"));

    // Overwrites the copied URL, so that finding it again below proves a second copy and not a
    // leftover.
    dialog_.urlField()->setText("typed");
    ClickList(BelowTheEntries());  // the selection stays and is copied again
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(dialog_.urlField()->text(), QStringLiteral("http://b/"));
}

TEST_F(UrlDialogTest, ArrowKeysPickEntriesToo) {
    dialog_.show();
    ClickList(EntryPoint(0));
    // The click made row 0 current, so Down moves to row 1. The field must follow the selection
    // without a further mouse click.
    QTest::keyClick(dialog_.urlList(), Qt::Key_Down);
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(dialog_.urlField()->text(), QStringLiteral("http://b/"));
}

TEST_F(UrlDialogTest, ChooseUrlFocusesTheListAndShowsTheFieldsUrl) {
    QWidget* focused = nullptr;
    QString shown;
    // The focus and the text are recorded while the dialog is open and compared after ChooseUrl
    // has returned.
    WhenModal(&dialog_, [&] {
        focused = dialog_.focusWidget();
        shown = dialog_.urlField()->text();
        QTest::mouseClick(dialog_.cancelButton(), Qt::LeftButton);
    });
    // A cancelled choice is nullopt, which stays distinct from a chosen URL that is empty.
    EXPECT_EQ(dialog_.ChooseUrl("http://field/"), std::nullopt);
    EXPECT_EQ(focused, dialog_.urlList());
    EXPECT_EQ(shown, QStringLiteral("http://field/"));
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("URL List"));
}

TEST_F(UrlDialogTest, OkGivesBackEditOnesUrl) {
    WhenModal(&dialog_, [&] {
        dialog_.urlField()->setText("http://new/");
        QTest::mouseClick(dialog_.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(dialog_.ChooseUrl("http://field/"), std::optional<std::string>("http://new/"));
}

TEST_F(UrlDialogTest, ADoubleClickOnAnEntryTakesItAndClosesWithOk) {
    // Row 2 is the Latin-1 entry. Its single byte E9 would come back as C3 A9 if the result were
    // made from the field's text.
    WhenModal(&dialog_, [&] { DoubleClickList(EntryPoint(2)); });
    // The Latin-1 entry comes back with its own bytes.
    EXPECT_EQ(dialog_.ChooseUrl("http://field/"), std::optional<std::string>("caf\xe9"));
}

TEST_F(UrlDialogTest, ADoubleClickWithNothingSelectedClosesWithOkAndTheFieldKeepsItsUrl) {
    // Nothing is selected in a fresh fixture, so the field still holds the URL given to ChooseUrl
    // when the dialog closes.
    WhenModal(&dialog_, [&] { DoubleClickList(BelowTheEntries()); });
    // Bytes that are not UTF-8 survive the trip through urlField unchanged.
    EXPECT_EQ(dialog_.ChooseUrl("field\xff"), std::optional<std::string>("field\xff"));
}

TEST_F(UrlDialogTest, CancelAfterAddKeepsTheAddedEntry) {
    WhenModal(&dialog_, [&] {
        // Nothing is typed first, so Add takes the URL that ChooseUrl put into the field. Cancel
        // withholds the result but does not undo the change to the list.
        QTest::mouseClick(dialog_.addButton(), Qt::LeftButton);
        QTest::mouseClick(dialog_.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(dialog_.ChooseUrl("http://field/"), std::nullopt);
    EXPECT_EQ(dialog_.Entries(), (UrlList{"http://a/", "http://b/", "caf\xe9", "http://field/"}));
}

TEST_F(UrlDialogTest, TheLastSelectedEntryStaysSelectedForTheNextUse) {
    WhenModal(&dialog_, [&] {
        ClickList(EntryPoint(1));
        QTest::mouseClick(dialog_.okButton(), Qt::LeftButton);
    });
    // The first use selects row 1 and ends with OK. Its result does not matter here; the second
    // use only reads which row is selected on opening.
    dialog_.ChooseUrl("x");
    int selectedNextTime = -1;
    WhenModal(&dialog_, [&] { selectedNextTime = SelectedRow(); });
    dialog_.ChooseUrl("y");
    EXPECT_EQ(selectedNextTime, 1);
}

TEST_F(UrlDialogTest, HelpOpensTheUrlTopicAndTheDialogStaysOpen) {
    bool stillOpen = false;
    WhenModal(&dialog_, [&] {
        QTest::mouseClick(dialog_.helpButton(), Qt::LeftButton);
        // Visibility has to be read inside the callback, since the dialog is closed by the time
        // ChooseUrl returns.
        stillOpen = dialog_.isVisible();
    });
    dialog_.ChooseUrl("x");
    EXPECT_EQ(CurrentHelpTopic(), 280);
    EXPECT_TRUE(stillOpen);
}

TEST_F(UrlDialogTest, AnAddedUrlLongerThan255CharactersKeepsItsFirst255) {
    dialog_.show();
    dialog_.urlField()->setText(QString(300, QLatin1Char('u')));
    QTest::mouseClick(dialog_.addButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_.Entries().back(), std::string(255, 'u'));
}

// From urls.lst through the dialog and back: the list of a run.
TEST(UrlListRun, EntriesAddedInTheDialogAreWrittenAtTheEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath("urls.lst");
    {
        // The inner scope closes the file, so its bytes are on disk before the store reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The lines end in LF alone and the second holds Latin-1 bytes. After saving, the line
        // ends have become CR LF while the bytes of the entries are unchanged.
        file.write("http://a/\n\xe9t\xe9\n");
    }
    UrlListStore store;
    UrlListDialog dialog;
    const UrlListRead read = store.Load(path);
    ASSERT_TRUE(read.ok());
    dialog.SetEntries(read.entries);
    WhenModal(&dialog, [&] {
        // This URL is already in the list, so the saved file must hold it twice, the new one last.
        // The dialog is then cancelled, and the entry is written all the same.
        dialog.urlField()->setText("http://a/");
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    });
    dialog.ChooseUrl("");
    // Save returns the error message, so an empty string means success.
    EXPECT_EQ(store.Save(dialog.Entries()), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("http://a/\r\n\xe9t\xe9\r\nhttp://a/\r\n"));
}

}  // namespace
}  // namespace quorvel
