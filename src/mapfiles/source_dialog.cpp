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

std::string MemoText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += LimitText(lines[i]);
    }
    return text;
}

TSourceDlg::TSourceDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Map Source");
    setFont(MapDialogFont());

    TabbedNotebook1 = new QTabWidget(this);
    Memo3 = AddMemo("HTML");
    Memo1 = AddMemo("NCSA");
    Memo2 = AddMemo("CERN");
    TabbedNotebook1->setCurrentIndex(0);

    OKBtn = new QPushButton("C&lose", this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("&Copy", this);
    HelpBtn = new QPushButton("&Help", this);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TSourceDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TSourceDlg::HelpBtnClick);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addWidget(TabbedNotebook1, 1);
    top->addLayout(buttons);
    resize(560, 320);
}

QPlainTextEdit* TSourceDlg::AddMemo(const QString& page) {
    auto* memo = new QPlainTextEdit;
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette white = memo->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    memo->setPalette(white);
    TabbedNotebook1->addTab(memo, page);
    return memo;
}

void TSourceDlg::Fill(const MapDocument& doc, std::string_view imageName) {
    Memo1->clear();
    Memo2->clear();
    Memo3->clear();
    OKBtn->setFocus();
    Memo1->setPlainText(QString::fromStdString(MemoText(NcsaLines(doc))));
    Memo2->setPlainText(QString::fromStdString(MemoText(CernLines(doc))));
    Memo3->setPlainText(QString::fromStdString(MemoText(HtmlLines(doc, imageName, doc.MapName))));
}

void TSourceDlg::ShowSource(const MapDocument& doc, std::string_view imageName) {
    {
        WaitCursor busy;
        Fill(doc, imageName);
    }
    exec();
}

QPlainTextEdit* TSourceDlg::VisibleMemo() const {
    const QString page = TabbedNotebook1->tabText(TabbedNotebook1->currentIndex());
    if (page == "NCSA") return Memo1;
    if (page == "CERN") return Memo2;
    if (page == "HTML") return Memo3;
    return nullptr;
}

// The selection of the page on show only, as plain text; with nothing selected
// the clipboard keeps what it holds.
void TSourceDlg::CancelBtnClick() {
    QPlainTextEdit* memo = VisibleMemo();
    if (!memo || !memo->textCursor().hasSelection()) return;
    QApplication::clipboard()->setText(memo->textCursor().selection().toPlainText());
}

void TSourceDlg::HelpBtnClick() { ShowHelpTopic(kHelpContext); }

void TSourceDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtnClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quorvel
