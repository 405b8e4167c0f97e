/*
 * Builds every hint page up front in a stacked widget and turns to one by its tool number. The
 * stack index is the tool number, so the pages must be added in that order. Closing by any route
 * hides the window rather than destroying it, which keeps its page and place for the next
 * ShowPage. The "no more hints" button also signals the owner, which holds the on/off state.
 */
#include "shell/hint_dialog.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/hint_texts.h"

#include "platform/colour_contrast.h"

namespace quorvel {
namespace {

QString PageTextOf(int page) { return QCoreApplication::translate("HintTexts", HintPageText(page)); }

// Silver behind the page's text where the theme's text colour reads on it (a
// light theme); under a dark theme the window's own colours.
QPalette HintPagePalette(QPalette palette) {
    const QColor silver(192, 192, 192);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor paper = ContrastRatio(text, silver) >= kTextContrast ? silver : palette.color(QPalette::Window);
    // setColor without a colour group sets the active, inactive and disabled colours alike, so the
    // page looks the same when the editor has the keyboard.
    palette.setColor(QPalette::Base, paper);
    palette.setColor(QPalette::Text, ReadableOn(text, paper));
    return palette;
}

// A borderless, read-only text area on silver that wraps its lines and scrolls
// vertically.
QPlainTextEdit* MakePage(int page, const QSize& size) {
    // Made without a parent; the stacked widget takes ownership when the page is added.
    auto* text = new QPlainTextEdit;
    text->setObjectName(QString::fromUtf8(HintPageName(page).data(), HintPageName(page).size()));
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // An always visible bar keeps the wrapping width equal on short and long pages.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setPalette(HintPagePalette(text->palette()));
    text->setFixedSize(size);
    text->setPlainText(PageTextOf(page));
    return text;
}

}  // namespace

HintWindow::HintWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      pages_(new QStackedWidget(this)),
      closeButton_(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("&Close"), this)),
      noMoreHintsButton_(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("&No more hints"), this)) {
    setObjectName(QStringLiteral("hintWindow"));
    setWindowTitle(tr("HINTS"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setModal(false);

    // Room for about nine lines of the widest line's length; longer pages scroll.
    const QFontMetrics metrics(bold);
    const QSize pageSize(metrics.horizontalAdvance(QLatin1Char('n')) * 44, metrics.lineSpacing() * 9 + 12);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->setFixedSize(pageSize);
    for (int page = 0; page < kHintPageCount; ++page) pages_->addWidget(MakePage(page, pageSize));

    closeButton_->setObjectName(QStringLiteral("closeButton"));
    noMoreHintsButton_->setObjectName(QStringLiteral("noMoreHintsButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(closeButton_, 1);
    buttons->addWidget(noMoreHintsButton_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(closeButton_, &QPushButton::clicked, this, &HintWindow::onClose);
    connect(noMoreHintsButton_, &QPushButton::clicked, this, &HintWindow::onNoMoreHints);
}

void HintWindow::PlaceAtTopLeft() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(screen ? screen->availableGeometry().topLeft() : QPoint(0, 0));
}

// A number outside the pages leaves the last page showing, but the window still opens. It takes
// the keyboard here; a caller that wants it elsewhere must give it back afterwards.
void HintWindow::ShowPage(int tool) {
    if (tool >= 0 && tool < kHintPageCount) pages_->setCurrentIndex(tool);
    show();
    raise();
    activateWindow();
    closeButton_->setFocus();
}

int HintWindow::CurrentPage() const { return pages_->currentIndex(); }

// Null for a page number outside the stack, as widget() then gives null and the cast passes it on.
QPlainTextEdit* HintWindow::PageText(int page) const { return qobject_cast<QPlainTextEdit*>(pages_->widget(page)); }

void HintWindow::reject() { onClose(); }

void HintWindow::onClose() { hide(); }

void HintWindow::onNoMoreHints() {
    // The owner's handler runs during the emit, so hints are already off when the window hides.
    emit noMoreHints();
    hide();
}

}  // namespace quorvel
