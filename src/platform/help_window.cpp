/*
 * Shows help pages in a text browser whose current source decides the rest of the window's state.
 * Asking for a topic only sets that source; the browser's change signal then updates the context
 * number and the title, so the buttons, followed links and history steps need no code of their own
 * for it. The window can also be placed under an owner widget, which it watches through an event
 * filter in order to let go when the owner hides.
 */
#include "platform/help_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/help_book.h"

namespace quorvel {
namespace {

// The topic's page in the user's language where the book has one.
QUrl TopicUrl(const HelpTopic& topic) {
    const QByteArray locale = QLocale::system().name().toUtf8();
    // The path already begins with a colon, so the prefix gives a URL such as
    // qrc:/help/de/urls.html.
    return QUrl(QStringLiteral("qrc") +
                QString::fromStdString(HelpPagePath(topic.file, std::string_view(locale.constData(), locale.size()))));
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      contentsButton_(new QPushButton(tr("&Contents"), this)),
      backButton_(new QPushButton(tr("&Back"), this)),
      forwardButton_(new QPushButton(tr("&Forward"), this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing the editor must end the program even while help stays open.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(620, 520);

    // There is no history yet; from here on the browser's two availability signals switch these
    // buttons.
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    connect(contentsButton_, &QPushButton::clicked, this, [this] { showTopic(kHelpContents); });
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::followSource);
}

void HelpWindow::showTopic(int contextNumber) {
    const HelpTopic* topic = FindHelpTopic(contextNumber);
    // An unknown number falls back to the contents topic, which must stay in the table because the
    // result is dereferenced unchecked.
    if (!topic) topic = FindHelpTopic(kHelpContents);
    const QUrl url = TopicUrl(*topic);
    if (browser_->source() == url)
        browser_->scrollToAnchor(QString());  // back to the topic's top
    else
        browser_->setSource(url);
}

void HelpWindow::setOwner(QWidget* owner) {
    if (owner == this || owner == parentWidget()) return;
    // This has to come before setParent, after which parentWidget() no longer names the old owner
    // and its filter would stay installed.
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    const QRect place = geometry();
    // A window neither moved nor shown has no place worth restoring, so its position is left open.
    const bool placed = testAttribute(Qt::WA_Moved) || isVisible();
    const bool shown = isVisible();
    setParent(owner, Qt::Window);  // this hides the window
    if (owner) owner->installEventFilter(this);
    if (placed) setGeometry(place);
    if (shown) show();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Letting go as soon as the owner hides keeps the help window from being destroyed with it,
    // since Qt deletes children along with their parent.
    if (watched == parentWidget() && event->type() == QEvent::Hide) setOwner(nullptr);
    return QWidget::eventFilter(watched, event);
}

// Keeps the context number and the title in step with the page on show, also
// when the user follows a link or goes back.
void HelpWindow::followSource(const QUrl& source) {
    const QByteArray file = source.fileName().toUtf8();
    const HelpTopic* topic = FindHelpTopicByFile(std::string_view(file.constData(), file.size()));
    currentTopic_ = topic ? topic->contextNumber : -1;
    const QString heading =
        topic ? QCoreApplication::translate("HelpBook", std::string(topic->title).c_str()) : QString();
    // Without a topic the heading is empty, and the short circuit then keeps the null pointer from
    // being read.
    setWindowTitle(heading.isEmpty() || topic->contextNumber == kHelpContents ? tr("Quorvel Help")
                                                                             : tr("Quorvel Help - %1").arg(heading));
}

}  // namespace quorvel
