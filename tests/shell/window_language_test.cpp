// The editor started under a German locale (LANG, LC_ALL and LC_MESSAGES are
// de_DE.UTF-8 for this test): its menus, controls, questions, hints, help
// pages, file errors and Qt's own buttons speak German.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>
#include <sys/stat.h>

#include "platform/help_book.h"
#include "platform/help_viewer.h"
#include "platform/help_window.h"
#include "shell/check_findings_dock.h"
#include "shell/hint_dialog.h"
#include "shell/message_box_prompts.h"
// GCC 12 reports the optional QString copied in the fixture's scripted
// picture choice as maybe uninitialised when inlined here; it is not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "shell/map_window_fixture.h"
#pragma GCC diagnostic pop
#include "shell/translations.h"
#include "support/map_file_steps.h"
#include "support/modal_script.h"

namespace quorvel {
namespace {

using testsupport::MapWindowTest;

class GermanWindowTest : public MapWindowTest {
protected:
    static void SetUpTestSuite() { InstallTranslations(); }

    void SetUp() override {
        ASSERT_EQ(QLocale::system().language(), QLocale::German)
            << "the test runs under LANG=de_DE.UTF-8, not " << QLocale::system().name().toStdString();
        MapWindowTest::SetUp();
    }
};

TEST_F(GermanWindowTest, MenusAndControlsAreGerman) {
    Start();
    const struct {
        QString actual;
        const char* expected;
    } cases[] = {
        {M().fileMenu->title(), "&Datei"},
        {M().editMenu->title(), "&Bearbeiten"},
        {M().viewMenu->title(), "&Ansicht"},
        {M().toolsMenu->title(), "&Werkzeuge"},
        {M().helpMenu->title(), "&Hilfe"},
        {M().checkMenu->title(), "&Prüfen"},
        {M().sourceAction->text(), "&Quelltext"},
        {M().openMapAction->text(), "Map ö&ffnen..."},
        {M().saveMapAsAction->text(), "Map speichern &unter..."},
        {M().bringToFrontAction->text(), "In den &Vordergrund"},
        {M().showHintsAction->text(), "&Tipps anzeigen"},
        {C().openImageButton->toolTip(), "Bilddatei öffnen"},
        {C().polygonToolButton->accessibleName(), "Werkzeug Polygon"},
        {C().hotSpotUrlListButton->accessibleName(), "URL-Liste für die HotSpot-URL"},
        {C().altTextLabel->text(), "Al&ternativtext:"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    // The shortcuts stay the keys they are in every language.
    EXPECT_TRUE(M().saveMapAction->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_S)));
}

// The question comes from a Qt-free unit, a template with the file's name in
// it; a new map's name is the German word too, as in the title bar.
TEST_F(GermanWindowTest, TheSaveChangesQuestionAndTheTitleAreGerman) {
    StartWithMap();
    EXPECT_EQ(ShownTitle(), QString::fromUtf8("Quorvel - Unbenannt"));
    Doc().MapModified = true;
    prompts->confirmAnswers.push_back(Answer::No);
    ClickMenuItem(M().fileMenu, M().newMapAction);
    ASSERT_EQ(prompts->confirmations.size(), 1u);
    EXPECT_EQ(prompts->confirmations[0], QString::fromUtf8("Änderungen an der Datei Unbenannt speichern?"));
}

TEST_F(GermanWindowTest, TheUndoItemNamesTheStepInGerman) {
    StartWith({});
    C().rectangleToolButton->click();
    Mouse().Drag({20, 20}, {80, 60});
    ASSERT_EQ(Doc().HotSpots.size(), 1u);
    EXPECT_EQ(M().undoAction->text(), QString::fromUtf8("&Rückgängig: Rechteck zeichnen"));
    EXPECT_EQ(C().undoButton->toolTip(), QString::fromUtf8("Rückgängig: Rechteck zeichnen"));
}

// The findings are built by the Qt-free map check, the caption around them by
// the window: both German, the panel's own texts too.
TEST_F(GermanWindowTest, TheCheckFindingsAreGerman) {
    HotSpot hidden = testing::MakeRect(10, 10, 20, 20, "b.htm");
    hidden.Alt = "Zweiter";
    StartWith({testing::MakeRect(0, 0, 100, 100, "a.htm"), hidden, testing::MakeRect(150, 150, 150, 200, "")});
    EXPECT_EQ(M().checkMapAction->text(), QString::fromUtf8("&Map prüfen"));
    ClickMenuItem(M().checkMenu, M().checkMapAction);
    const CheckFindingsDock& dock = *window->checkFindingsDock();
    QStringList captions;
    for (int i = 0; i < dock.List()->count(); ++i) captions << dock.List()->item(i)->text();
    EXPECT_EQ(captions, (QStringList{
                            QString::fromUtf8("HotSpot 2 rect „b.htm“ (Zweiter): kann nie angeklickt werden: HotSpots "
                                              "vor ihm verdecken jedes seiner Pixel"),
                            QString::fromUtf8("HotSpot 3 rect „“: hat eine leere URL"),
                            QString::fromUtf8("HotSpot 3 rect „“: ist ein Rechteck ohne Breite"),
                        }));
    EXPECT_EQ(dock.windowTitle(), QString::fromUtf8("Prüfbefunde"));
    EXPECT_EQ(dock.KindFilter()->itemText(0), "Alle Arten");
    EXPECT_EQ(dock.Summary()->text(), "Befunde: 3");
}

// The question about a map over a picture of another size, and the real
// box's three buttons, in German; so is what the status bar says of a page
// whose picture is not found.
TEST_F(GermanWindowTest, TheMapSizeQuestionAndThePagePictureNoticeAreGerman) {
    StartWith({testing::MakeRect(10, 10, 20, 20, "a.htm")});
    prompts->pictureChoices.push_back(Picture(QSize(120, 60), Qt::red, "wide.bmp"));
    prompts->sizeAnswers.push_back(SizeAnswer::KeepAsItIs);
    window->onOpenImage();
    ASSERT_EQ(prompts->sizeQuestions.size(), 1u);
    EXPECT_EQ(prompts->sizeQuestions[0],
              QString::fromUtf8("Das neue Bild hat 120 x 60 Pixel, das Bild der Map 240 x 240. Die Map unverändert "
                                "über das neue Bild legen oder auf das neue Bild skalieren?"));

    QStringList buttons;
    testsupport::WhenModalOpens([&](QWidget* modal) {
        for (QAbstractButton* button : qobject_cast<QMessageBox*>(modal)->buttons()) buttons << button->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    MessageBoxPrompts real(nullptr);
    EXPECT_EQ(real.AskAboutMapSize("?"), SizeAnswer::Cancel);
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"&Skalieren", QString::fromUtf8("&Unverändert lassen"), "Abbrechen"}));

    const QString page = QDir(pictures.path()).filePath("page.html");
    testing::WriteBytes(page, "<img src=\"http://example.com/a.gif\" usemap=\"#m\"><map name=\"m\"></map>");
    testing::ModalScript script;
    testing::PickMap(script, "m");
    window->OpenFiles({{}, page});
    testing::ExpectScriptDone(script);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              page + QString::fromUtf8(": das Bild der Map „m“ ist keine Datei neben der Seite: "
                                       "http://example.com/a.gif. Die Map wird über dem geöffneten Bild gezeigt."));
}

// The messages of files that cannot be read or written are built below the
// window, by the file layer and the map writer: German too, the system's own
// reason aside.
TEST_F(GermanWindowTest, FileErrorsAreGerman) {
    StartWithMap();
    const QString pipe = QDir(workFolder.path()).filePath("pipe.map");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    Doc().MapModified = false;
    EXPECT_FALSE(window->OpenMapFile(pipe));
    Doc().MapFileName = pipe.toStdString();
    Doc().MapType = MapType::NCSA;
    Doc().MapUntitled = false;
    Doc().MapModified = true;
    EXPECT_FALSE(window->SaveMap());

    std::vector<std::string> shown;
    for (const QString& error : prompts->errors) shown.push_back(error.toStdString());
    const std::string file = pipe.toStdString();
    EXPECT_EQ(shown, (std::vector<std::string>{file + ": keine reguläre Datei (ein FIFO)",
                                               "„" + file + "“ kann nicht geschrieben werden: keine reguläre Datei "
                                                            "(ein FIFO)"}));
}

// The map file library's refusals, here a server map that cannot hold a URL
// with a line break, come in German, and nothing is written.
TEST_F(GermanWindowTest, TheMapWritersRefusalsAreGerman) {
    StartWith({testing::MakeRect(10, 10, 50, 50, "a\nb.htm")});
    const QString file = QDir(workFolder.path()).filePath("nav.map");
    Doc().MapFileName = file.toStdString();
    Doc().MapType = MapType::CERN;
    Doc().MapUntitled = false;
    Doc().MapModified = true;
    EXPECT_FALSE(window->SaveMap());
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_EQ(prompts->errors[0].toStdString(),
              "„" + file.toStdString() +
                  "“ kann nicht geschrieben werden: die URL von HotSpot 1 (rect) enthält einen Zeilenumbruch, den "
                  "eine CERN-Map-Datei nicht aufnehmen kann: Der Server läse den Rest als weitere Zeilen der Map");
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(GermanWindowTest, HintsAndHelpAreGerman) {
    HintWindow hints;
    EXPECT_EQ(hints.windowTitle(), "TIPPS");
    EXPECT_TRUE(hints.PageText(0)->toPlainText().startsWith(QString::fromUtf8("Um einen vorhandenen HotSpot")))
        << hints.PageText(0)->toPlainText().toStdString();
    EXPECT_TRUE(hints.PageText(5)->toPlainText().contains(QString::fromUtf8("Bearbeiten > Rückgängig (Strg+Z)")));

    ShowHelpTopic(kHelpSaveMapAs);
    HelpWindow* help = ExistingHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->browser()->source().path(), "/help/de/save_map_as.html");
    EXPECT_EQ(help->browser()->documentTitle(), "Eine Map speichern");
    EXPECT_EQ(help->windowTitle(), "Quorvel-Hilfe - Eine Map speichern");
    help->close();
}

// Qt's own texts (the buttons of every message box) come from Qt's German
// translation, where the system has it.
TEST_F(GermanWindowTest, QtsOwnButtonsAreGerman) {
    const QString qtGerman = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
    if (!QFile::exists(qtGerman)) GTEST_SKIP() << qtGerman.toStdString() << " is missing (qt6-translations-l10n)";
    QMessageBox box(QMessageBox::Question, "Quorvel", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
}

}  // namespace
}  // namespace quorvel
