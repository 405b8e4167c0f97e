/*
 * Builds and runs the modal dialog that shows a map's source on three read-only pages. The
 * constructor creates the pages and wires the buttons; ShowSource then has Fill replace the text
 * of all three before the dialog opens, so they show the map as it was at that call. The Copy
 * button and Esc both lead to onCopy, which asks VisiblePage which page to read.
 */
#include "mapfiles/source_dialog.h"

#include "mapfiles/dialog_font.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "mapfiles/map_source.h"
#include "platform/help_viewer.h"
#include "platform/wait_cursor.h"

namespace quorvel {

namespace {

constexpr int kHelpContext = 240;

}  // namespace

// Line breaks go between lines only: "a" and "b" give "a\nb", and an empty list gives an empty
// text. LimitText is applied to each line, not to the joined text.
std::string SourcePageText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += LimitText(lines[i]);
    }
    return text;
}

SourceDialog::SourceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Map Source");
    setFont(MapDialogFont());

    // Must exist before the AddPage calls, which add their tabs to it; the order of those calls is
    // the order of the tabs.
    pages = new QTabWidget(this);
    htmlPage = AddPage("HTML");
    ncsaPage = AddPage("NCSA");
    cernPage = AddPage("CERN");
    pages->setCurrentIndex(0);

    closeButton = new QPushButton("C&lose", this);
    closeButton->setDefault(true);
    copyButton = new QPushButton("&Copy", this);
    helpButton = new QPushButton("&Help", this);
    // accept() ends the exec() that ShowSource is waiting in.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(copyButton, &QPushButton::clicked, this, &SourceDialog::onCopy);
    connect(helpButton, &QPushButton::clicked, this, &SourceDialog::onHelp);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(closeButton);
    buttons->addWidget(copyButton);
    buttons->addWidget(helpButton);
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addWidget(pages, 1);
    top->addLayout(buttons);
    resize(560, 320);
}

QPlainTextEdit* SourceDialog::AddPage(const QString& page) {
    // Created without a parent; addTab below hands it to the tab widget, which then owns it.
    auto* memo = new QPlainTextEdit;
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Fixed colours keep the page black on white whatever palette the desktop theme supplies.
    QPalette white = memo->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    memo->setPalette(white);
    pages->addTab(memo, page);
    return memo;
}

void SourceDialog::Fill(const MapDocument& doc, std::string_view imageName) {
    ncsaPage->clear();
    cernPage->clear();
    htmlPage->clear();
    closeButton->setFocus();
    ncsaPage->setPlainText(QString::fromStdString(SourcePageText(NcsaLines(doc))));
    cernPage->setPlainText(QString::fromStdString(SourcePageText(CernLines(doc))));
    htmlPage->setPlainText(QString::fromStdString(SourcePageText(HtmlLines(doc, imageName, doc.MapName))));
}

void SourceDialog::ShowSource(const MapDocument& doc, std::string_view imageName) {
    {
        // The inner block ends the life of this object before exec(), which does not return until
        // the dialog closes.
        WaitCursor busy;
        Fill(doc, imageName);
    }
    exec();
}

QPlainTextEdit* SourceDialog::VisiblePage() const {
    // Pages are told apart by tab text, so these strings must match those given to AddPage; a tab
    // renamed in one place only would yield nullptr, and onCopy would do nothing.
    const QString page = pages->tabText(pages->currentIndex());
    if (page == "NCSA") return ncsaPage;
    if (page == "CERN") return cernPage;
    if (page == "HTML") return htmlPage;
    return nullptr;
}

// The selection of the page on show only, as plain text; with nothing selected
// the clipboard keeps what it holds.
void SourceDialog::onCopy() {
    QPlainTextEdit* memo = VisiblePage();
    if (!memo || !memo->textCursor().hasSelection()) return;
    // Taken through the fragment because QTextCursor::selectedText() separates lines with U+2029
    // instead of line feeds.
    QApplication::clipboard()->setText(memo->textCursor().selection().toPlainText());
}

void SourceDialog::onHelp() { ShowHelpTopic(kHelpContext); }

void SourceDialog::keyPressEvent(QKeyEvent* event) {
    // Handled before QDialog sees it, since the base class would close the dialog on Esc. Esc with
    // a modifier still goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        onCopy();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quorvel
