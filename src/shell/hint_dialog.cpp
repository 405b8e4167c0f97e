#include "shell/hint_dialog.h"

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

namespace quorvel {
namespace {

QString PageTextOf(int page) {
    QStringList lines;
    for (std::string_view line : HintPageLines(page))
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    return lines.join(QLatin1Char('\n'));
}

// A borderless, read-only text area on silver that wraps its lines and scrolls
// vertically.
QPlainTextEdit* MakePage(int page, const QSize& size) {
    auto* text = new QPlainTextEdit;
    text->setObjectName(QString::fromUtf8(HintPageName(page).data(), HintPageName(page).size()));
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    text->setPalette(palette);
    text->setFixedSize(size);
    text->setPlainText(PageTextOf(page));
    return text;
}

}  // namespace

THintDlg::THintDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      NT_(new QStackedWidget(this)),
      BitBtn1_(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("&Close"), this)),
      BitBtn2_(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("&No more hints"), this)) {
    setObjectName(QStringLiteral("HintDlg"));
    setWindowTitle(QStringLiteral("HINTS"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setModal(false);

    // Room for about nine lines of the widest line's length; longer pages scroll.
    const QFontMetrics metrics(bold);
    const QSize pageSize(metrics.horizontalAdvance(QLatin1Char('n')) * 44, metrics.lineSpacing() * 9 + 12);
    NT_->setObjectName(QStringLiteral("NT"));
    NT_->setFixedSize(pageSize);
    for (int page = 0; page < kHintPageCount; ++page) NT_->addWidget(MakePage(page, pageSize));

    BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1_, 1);
    buttons->addWidget(BitBtn2_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NT_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1_, &QPushButton::clicked, this, &THintDlg::BitBtn1Click);
    connect(BitBtn2_, &QPushButton::clicked, this, &THintDlg::BitBtn2Click);
}

void THintDlg::PlaceAtTopLeft() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(screen ? screen->availableGeometry().topLeft() : QPoint(0, 0));
}

void THintDlg::ShowPage(int tool) {
    if (tool >= 0 && tool < kHintPageCount) NT_->setCurrentIndex(tool);
    show();
    raise();
    activateWindow();
    BitBtn1_->setFocus();
}

int THintDlg::CurrentPage() const { return NT_->currentIndex(); }

QPlainTextEdit* THintDlg::PageText(int page) const { return qobject_cast<QPlainTextEdit*>(NT_->widget(page)); }

void THintDlg::reject() { BitBtn1Click(); }

void THintDlg::BitBtn1Click() { hide(); }

void THintDlg::BitBtn2Click() {
    emit noMoreHints();
    hide();
}

}  // namespace quorvel
