/*
 * Shows the map's source in three read-only tabs and copies selected text from them. ShowSource
 * calls Fill, which replaces the text of the three pages through SourcePageText, and then runs the
 * dialog modally. Because Fill also resets the encoding label, one dialog can be used again for
 * another map. Copying, by button or by Esc, works on the page that VisiblePage finds from the
 * title of the current tab.
 */
#include "shell/source_dialog.h"

#include "shell/dialog_font.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "editing/map_naming.h"
#include "mapfiles/map_source.h"
#include "platform/help_viewer.h"
#include "platform/url_text.h"
#include "platform/wait_cursor.h"

namespace quorvel {

namespace {

constexpr int kHelpContext = 240;

}  // namespace

// Each line on its own, as a URL field shows a URL: a line that is not UTF-8
// (a URL or a name of another encoding) reads as Latin-1, never as U+FFFD.
QString SourcePageText(const std::vector<std::string>& lines) {
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines.size()));
    // Cut first and decoded afterwards, so the limit applies to the stored bytes and not to the
    // characters shown.
    for (const std::string& line : lines) shown << UrlDisplayText(LimitText(line));
    return shown.join(QLatin1Char('\n'));
}

SourceDialog::SourceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Map Source"));
    setFont(MapDialogFont());

    pages = new QTabWidget(this);
    // VisiblePage() compares these titles with the same literals, so they are not passed through
    // tr(): a translated title would match no page, and Copy would do nothing. `pages` must exist
    // by now, as AddPage adds to it.
    htmlPage = AddPage("HTML");
    ncsaPage = AddPage("NCSA");
    cernPage = AddPage("CERN");
    pages->setCurrentIndex(0);

    closeButton = new QPushButton(tr("C&lose"), this);
    closeButton->setDefault(true);
    copyButton = new QPushButton(tr("&Copy"), this);
    helpButton = new QPushButton(tr("&Help"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(copyButton, &QPushButton::clicked, this, &SourceDialog::onCopy);
    connect(helpButton, &QPushButton::clicked, this, &SourceDialog::onHelp);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(closeButton);
    buttons->addWidget(copyButton);
    buttons->addWidget(helpButton);
    buttons->addStretch();
    encodingLabel = new QLabel(this);
    encodingLabel->setObjectName("encodingLabel");
    encodingLabel->hide();
    auto* text = new QVBoxLayout;
    text->addWidget(pages, 1);
    text->addWidget(encodingLabel);
    auto* top = new QHBoxLayout(this);
    top->addLayout(text, 1);
    top->addLayout(buttons);
    resize(560, 320);
}

// The memo is created without a parent; addTab hands it to the tab widget, which then owns it.
// Wrapping is off so that one line of the map stays one line on the page.
QPlainTextEdit* SourceDialog::AddPage(const QString& page) {
    auto* memo = new QPlainTextEdit;
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pages->addTab(memo, page);
    return memo;
}

void SourceDialog::Fill(const MapModel& doc, std::string_view imageName) {
    ncsaPage->clear();
    cernPage->clear();
    htmlPage->clear();
    closeButton->setFocus();
    ncsaPage->setPlainText(SourcePageText(NcsaLines(doc)));
    cernPage->setPlainText(SourcePageText(CernLines(doc)));
    htmlPage->setPlainText(SourcePageText(HtmlLines(doc, imageName, MapNameOf(doc))));
    // Both conditions count: a map of another type gets no label even if PageEncoding is set. Text
    // and visibility are both set on each call, so nothing remains from an earlier map.
    const bool inPage = doc.MapType == MapType::HTML && !doc.PageEncoding.empty();
    encodingLabel->setText(inPage ? tr("The page is in %1; its map is saved in that encoding.")
                                        .arg(QString::fromStdString(doc.PageEncoding))
                                  : QString());
    encodingLabel->setVisible(inPage);
}

void SourceDialog::ShowSource(const MapModel& doc, std::string_view imageName) {
    {
        // The inner block ends the wait cursor before exec(), which returns only when the dialog
        // closes; otherwise the hourglass would stay for as long as the user reads.
        WaitCursor busy;
        Fill(doc, imageName);
    }
    exec();
}

// Gives nullptr when no title matches, which onCopy tests for before it looks at the selection.
QPlainTextEdit* SourceDialog::VisiblePage() const {
    const QString page = pages->tabText(pages->currentIndex());
    if (page == "NCSA") return ncsaPage;
    if (page == "CERN") return cernPage;
    if (page == "HTML") return htmlPage;
    return nullptr;
}

// The selection of the page on show only, as plain text; with nothing selected
// the clipboard keeps what it holds. The characters go as the page shows them:
// only the line breaks become newlines (plain text of a fragment would also
// turn a no-break space into a blank).
void SourceDialog::onCopy() {
    QPlainTextEdit* memo = VisiblePage();
    if (!memo || !memo->textCursor().hasSelection()) return;
    QString text = memo->textCursor().selection().toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    QApplication::clipboard()->setText(text);
}

void SourceDialog::onHelp() { ShowHelpTopic(kHelpContext); }

void SourceDialog::keyPressEvent(QKeyEvent* event) {
    // Handled before the base class sees it, because QDialog closes on a plain Esc. With a
    // modifier held, the key goes on to QDialog like the others.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        onCopy();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quorvel
