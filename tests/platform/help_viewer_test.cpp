// The help window: each context number opens its own topic, the book's links all
// lead to topics that exist, and the window never blocks the editor.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/help_book.h"
#include "platform/help_viewer.h"
#include "platform/help_window.h"

namespace quorvel {
namespace {

// A string_view need not end in a zero byte, so its length is passed along.
QString Str(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A page that cannot be opened comes back empty, which is why callers check for emptiness before
// they search the text.
QString ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Every href of an HTML text, as Qt's rich text reads it.
QStringList LinksOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QStringList links;
    // Qt splits text into fragments wherever the format changes, so one link with a bold word in
    // it turns up several times. Each href is kept once, in the order of its first appearance; the
    // keyboard test relies on that order to know the first link.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href)) links << href;
        }
    return links;
}

// Every anchor name of an HTML text.
QStringList AnchorsOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) names << it.fragment().charFormat().anchorNames();
    return names;
}

TEST(HelpViewer, EveryContextNumberOpensItsOwnTopic) {
    // The numbers the program's dialogs and menus use.
    const int used[] = {10, 40, 70, 90, 240, 260, 280};
    // Collects the titles seen so far, so two numbers that open pages of the same title fail even
    // if the table agrees with itself.
    QStringList headings;
    for (int number : used) {
        SCOPED_TRACE(number);
        ShowHelpTopic(number);
        HelpWindow* window = ExistingHelpWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(CurrentHelpTopic(), number);
        const HelpTopic* topic = FindHelpTopic(number);
        ASSERT_NE(topic, nullptr);
        // The source tells only which page was asked for; the title and the length of the text
        // below show that its content arrived.
        EXPECT_EQ(window->browser()->source().fileName(), Str(topic->file));
        // The page really loaded, and it is the page the table names.
        const QString title = window->browser()->documentTitle();
        EXPECT_EQ(title, Str(topic->title));
        EXPECT_FALSE(headings.contains(title));
        headings << title;
        EXPECT_GT(window->browser()->toPlainText().size(), 200);
    }
}

TEST(HelpViewer, OneWindowIsReusedAndAnUnknownNumberShowsTheContents) {
    ShowHelpTopic(40);
    HelpWindow* first = ExistingHelpWindow();
    // 12345 stands for no topic, so the window that already shows topic 40 has to move to topic 10
    // instead of staying where it was.
    ShowHelpTopic(12345);
    EXPECT_EQ(ExistingHelpWindow(), first);
    EXPECT_EQ(CurrentHelpTopic(), 10);
}

TEST(HelpViewer, TheBookHoldsExactlyTheTopicsOfTheTable) {
    // QDir::Files leaves out subfolders, so only pages directly in the folder count. Both lists
    // are sorted because the table has its own order; comparing them whole catches a page without
    // a table entry as well as an entry without a page.
    QStringList files = QDir(Str(kHelpResourceFolder)).entryList(QDir::Files);
    QStringList expected;
    for (const HelpTopic& topic : HelpTopics()) expected << Str(topic.file);
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);
}

// Misspellings the texts once had, and one that says what no longer happens.
const char* const kWrongTexts[] = {"apear",  "begining", "automaticly", "anyone of the", "NSCA",
                                   "vertexes", "Begining of the File"};

TEST(HelpViewer, TheTopicsAreSpelledRight) {
    for (const HelpTopic& topic : HelpTopics()) {
        if (topic.contextNumber == kHelpLicense) continue;  // the license's own words
        QTextDocument document;
        document.setHtml(ReadResource(Str(kHelpResourceFolder) + Str(topic.file)));
        // Line breaks and runs of spaces become single spaces, so a phrase such as "anyone of the"
        // is found even where the page breaks it over two lines.
        const QString text = document.toPlainText().simplified();
        // An empty text contains no misspelling and would pass every check below, so a page that
        // failed to load has to stop the test here.
        ASSERT_FALSE(text.isEmpty()) << topic.file;
        for (const char* wrong : kWrongTexts) {
            EXPECT_FALSE(text.contains(QLatin1String(wrong), Qt::CaseInsensitive)) << topic.file << ": " << wrong;
        }
    }
}

TEST(HelpViewer, EveryLinkLeadsToATopicThatExists) {
    for (const HelpTopic& topic : HelpTopics()) {
        const QString html = ReadResource(Str(kHelpResourceFolder) + Str(topic.file));
        ASSERT_FALSE(html.isEmpty()) << topic.file;
        const QStringList links = LinksOf(html);
        // The license page alone may be without links; for the others, an empty list would let the
        // loop below pass without checking anything.
        if (topic.contextNumber != kHelpLicense) {
            EXPECT_FALSE(links.isEmpty()) << topic.file << " links nowhere";
        }
        for (const QString& href : links) {
            SCOPED_TRACE(href.toStdString());
            const QUrl url(href);
            // An absolute URL would lead the reader out of the book.
            EXPECT_TRUE(url.isRelative()) << topic.file;
            // A bare "#place" points into the same topic.
            const QString file = url.path().isEmpty() ? Str(topic.file) : url.path();
            // The string_view only borrows its bytes, so this array has to live until the lookup
            // is done.
            const QByteArray target = file.toUtf8();
            EXPECT_NE(FindHelpTopicByFile(std::string_view(target.constData(), target.size())), nullptr)
                << topic.file << " links to a missing topic";
            // "urls.html#place" splits into the path "urls.html" and the fragment "place"; the
            // fragment must be an anchor name in the page the path leads to, or in this same page
            // when the path is empty.
            if (url.hasFragment()) {
                EXPECT_TRUE(AnchorsOf(ReadResource(Str(kHelpResourceFolder) + file)).contains(url.fragment()))
                    << topic.file << " links to a missing place";
            }
        }
    }
}

TEST(HelpViewer, TheContentsReachEveryTopic) {
    const QStringList links = LinksOf(ReadResource(Str(kHelpResourceFolder) + "contents.html"));
    for (const HelpTopic& topic : HelpTopics())
        if (topic.contextNumber != kHelpContents) {
            // The whole href is compared, so a link to a place inside a topic does not count as
            // reaching the topic itself.
            EXPECT_TRUE(links.contains(Str(topic.file))) << topic.file;
        }
}

TEST(HelpViewer, TheLicenseTopicHoldsTheProjectsLicense) {
    // Reads the text from the open window and not from the resource, so it checks what the user
    // gets to see.
    ShowHelpTopic(kHelpLicense);
    const QString text = ExistingHelpWindow()->browser()->toPlainText();
    EXPECT_TRUE(text.contains("MIT License"));
    EXPECT_TRUE(text.contains("Copyright (c) 2026 The Quorvel Project"));
    EXPECT_TRUE(text.contains("THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND"));
}

TEST(HelpViewer, FollowingALinkWithTheKeyboardMovesTheCurrentTopic) {
    ShowHelpTopic(kHelpContents);
    QTextBrowser* browser = ExistingHelpWindow()->browser();
    // Tab moves to the first link of the page and Return follows it, so the expected target is the
    // first href in document order.
    const QString firstLink = LinksOf(ReadResource(Str(kHelpResourceFolder) + "contents.html")).value(0);
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(browser->source().fileName(), firstLink);
    const QByteArray file = firstLink.toUtf8();
    // No ShowHelpTopic call took part in this move: the current topic has to follow the page the
    // browser shows.
    EXPECT_EQ(CurrentHelpTopic(), FindHelpTopicByFile(std::string_view(file.constData(), file.size()))->contextNumber);
    QTest::mouseClick(ExistingHelpWindow()->contentsButton(), Qt::LeftButton);
    EXPECT_EQ(CurrentHelpTopic(), kHelpContents);
}

TEST(HelpViewer, TheEditorStaysUsableWhileHelpIsOpen) {
    QPushButton editor("editor");
    editor.show();
    // The native window that windowHandle() returns exists only once the button has been shown,
    // and the click below is sent to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ShowHelpTopic(kHelpUrls);
    EXPECT_FALSE(ExistingHelpWindow()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The spy counts only signals sent after it is connected, so it comes before the click.
    QSignalSpy clicks(&editor, &QPushButton::clicked);
    QTest::mouseClick(editor.windowHandle(), Qt::LeftButton, {}, editor.rect().center());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(HelpViewer, HelpOpenedFromAModalDialogTakesClicksAndOutlivesTheDialog) {
    // On the heap, so the test can delete the dialog midway and look at the help window
    // afterwards.
    auto* dialog = new QDialog;
    bool ranInside = false;
    // exec() does not return until the dialog closes, so the steps are queued first; the timer
    // fires inside the dialog's own event loop, while the dialog is modal.
    QTimer::singleShot(0, dialog, [&] {
        ranInside = true;
        ShowHelpTopic(kHelpUrls);
        HelpWindow* window = ExistingHelpWindow();
        // EXPECT and not ASSERT: a failed ASSERT would return from the lambda before accept(), and
        // exec() would then never end.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // Through the window system, where a modal dialog filters input.
        QPushButton* contents = window->contentsButton();
        // The event goes to the whole window, so the button's centre is converted to the window's
        // coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          contents->mapTo(window, contents->rect().center()));
        EXPECT_EQ(CurrentHelpTopic(), kHelpContents);
        dialog->accept();
    });
    dialog->exec();
    // Had the lambda not run, none of its checks would have been made, and their silence would
    // look like success.
    EXPECT_TRUE(ranInside);
    HelpWindow* window = ExistingHelpWindow();
    // If the help window were a child of the dialog, it would be destroyed here with it. The
    // ASSERT below therefore compares the pointers before anything is called through the saved
    // one.
    delete dialog;
    // Closing and even deleting the dialog leaves the help where the user reads it.
    ASSERT_EQ(ExistingHelpWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(CurrentHelpTopic(), kHelpContents);
    // Help asked for from the editor afterwards uses the same window.
    ShowHelpTopic(kHelpOpenMap);
    // The same pointer again means the topic changed in the window that was already open, and no
    // second one was made.
    EXPECT_EQ(ExistingHelpWindow(), window);
    EXPECT_EQ(CurrentHelpTopic(), kHelpOpenMap);
}

}  // namespace
}  // namespace quorvel
