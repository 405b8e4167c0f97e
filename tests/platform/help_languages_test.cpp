// The help book in other languages: the page chosen by the locale, and each
// language's copy of the book complete, its links and places intact.
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/help_book.h"

// The book is compiled into a static library: its pages are made known here,
// as the help viewer does.
static void InitHelpBookResources() { Q_INIT_RESOURCE(help); }

namespace quorvel {
namespace {

QString Str(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Every href and every anchor name of an HTML text, as Qt's rich text reads it.
struct PageMarks {
    QStringList links;
    QStringList anchors;
    QString title;
};

PageMarks MarksOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    PageMarks marks;
    marks.title = document.metaInformation(QTextDocument::DocumentTitle);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.anchorHref().isEmpty() && !marks.links.contains(format.anchorHref()))
                marks.links << format.anchorHref();
            marks.anchors << format.anchorNames();
        }
    return marks;
}

TEST(HelpPagePath, TakesThePageOfTheLocalesLanguageWhereTheBookHasIt) {
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"de_DE", ":/help/de/urls.html"},   {"de_AT", ":/help/de/urls.html"},
        {"de", ":/help/de/urls.html"},      {"de_CH.UTF-8", ":/help/de/urls.html"},
        {"en_US", ":/help/urls.html"},      {"C", ":/help/urls.html"},
        {"fr_FR", ":/help/urls.html"},      {"", ":/help/urls.html"},
        {"dexx_DE", ":/help/urls.html"},    // a language that only starts alike
    };
    for (const auto& c : cases) EXPECT_EQ(HelpPagePath("urls.html", c.locale), c.expected) << c.locale;
}

// A translated book has every topic, each with every place the English page
// has (links into it from the program and other pages keep working), its own
// title as the table translates it, and links only to topics of the book.
TEST(HelpLanguages, EveryLanguageHasEveryTopicWithItsPlacesAndLinks) {
    InitHelpBookResources();
    for (std::string_view language : HelpLanguages()) {
        const std::string locale(language);
        for (const HelpTopic& topic : HelpTopics()) {
            SCOPED_TRACE(std::string(language) + "/" + std::string(topic.file));
            const QString english = ReadResource(Str(kHelpResourceFolder) + Str(topic.file));
            const QString translated = ReadResource(Str(HelpPagePath(topic.file, locale)));
            ASSERT_FALSE(translated.isEmpty());
            EXPECT_NE(translated, english);
            const PageMarks own = MarksOf(english);
            const PageMarks copy = MarksOf(translated);
            EXPECT_NE(copy.title, own.title);
            for (const QString& anchor : own.anchors) EXPECT_TRUE(copy.anchors.contains(anchor)) << anchor.toStdString();
            QStringList ownTargets, copyTargets;
            for (const QString& href : own.links) ownTargets << QUrl(href).path();
            for (const QString& href : copy.links) {
                const QUrl url(href);
                EXPECT_TRUE(url.isRelative()) << href.toStdString();
                copyTargets << url.path();
                const QString file = url.path().isEmpty() ? Str(topic.file) : url.path();
                const QByteArray name = file.toUtf8();
                ASSERT_NE(FindHelpTopicByFile(std::string_view(name.constData(), name.size())), nullptr)
                    << href.toStdString();
                if (url.hasFragment()) {
                    const PageMarks target = MarksOf(ReadResource(Str(HelpPagePath(name.toStdString(), locale))));
                    EXPECT_TRUE(target.anchors.contains(url.fragment())) << href.toStdString();
                }
            }
            // The same topics are reached from the page.
            ownTargets.removeDuplicates();
            copyTargets.removeDuplicates();
            ownTargets.sort();
            copyTargets.sort();
            EXPECT_EQ(copyTargets, ownTargets);
        }
    }
}

}  // namespace
}  // namespace quorvel
