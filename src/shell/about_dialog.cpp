/*
 * Builds a frameless box of five labels and closes it on a left click. The constructor derives the
 * background from the theme's window colour and the text colours from that background, so `paper`
 * has to be settled before a line is made. Showing the box centres it on the primary screen. A
 * press is noted in pressed_, and the release that follows decides whether the dialog is accepted.
 */
#include "shell/about_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "platform/colour_contrast.h"

namespace quorvel {
namespace {

QLabel* MakeLine(const QString& text, const QString& name, const QFont& font, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The style hint lets Qt pick a similar font when the named family is not installed.
QFont Letters(QFont::StyleHint family, int pointSize, bool boldItalic) {
    QFont font(family == QFont::Serif ? QStringLiteral("Serif") : QStringLiteral("Sans Serif"), pointSize);
    font.setStyleHint(family);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Quorvel"));
    setAutoFillBackground(true);
    // Teal, red and navy, as the box has always been, mixed into the theme's
    // own colours: the background is the window colour tinted teal, and each
    // line's colour is moved just far enough from it to read (pure red or
    // navy on full teal would not).
    QPalette palette = this->palette();
    const QColor paper = Blend(palette.color(QPalette::Window), QColor(0, 128, 128), 0.3);
    palette.setColor(QPalette::Window, paper);
    setPalette(palette);

    const QColor red = ReadableOn(QColor(255, 0, 0), paper);
    const QColor navy = ReadableOn(QColor(0, 0, 128), paper);
    const QColor ink = ReadableOn(palette.color(QPalette::WindowText), paper);
    const QFont markFont = Letters(QFont::SansSerif, 7, false);
    makerLine_ = MakeLine(tr("The Quorvel Project"), QStringLiteral("makerLine"),
                       Letters(QFont::SansSerif, 18, true), red, this);
    makerMark_ = MakeLine(QStringLiteral("TM"), QStringLiteral("makerMark"), markFont, red, this);
    productLine_ = MakeLine(QStringLiteral("Quorvel 1.0"), QStringLiteral("productLine"), Letters(QFont::SansSerif, 28, true),
                       navy, this);
    productMark_ = MakeLine(QStringLiteral("TM"), QStringLiteral("productMark"), markFont, navy, this);
    noticeLine_ = MakeLine(tr("Free software under the MIT License"), QStringLiteral("noticeLine"),
                       Letters(QFont::Serif, 8, false), ink, this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setVerticalSpacing(10);
    layout->addWidget(makerLine_, 0, 0, Qt::AlignCenter);
    layout->addWidget(makerMark_, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(productLine_, 1, 0, Qt::AlignCenter);
    layout->addWidget(productMark_, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(noticeLine_, 2, 0, 1, 2, Qt::AlignCenter);
    // The box keeps to its size hint and the user cannot resize it; a longer translation or a
    // larger font makes it grow.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::showEvent(QShowEvent* event) {
    // Moving before the base handler marks the dialog as placed, so QDialog does not centre it
    // over its parent instead. Without a primary screen that default placement stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect box = frameGeometry();
        box.moveCenter(screen->geometry().center());
        move(box.topLeft());
    }
    QDialog::showEvent(event);
}

void AboutDialog::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag, so that gesture no
    // longer counts as a click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button over the box.
void AboutDialog::mouseReleaseEvent(QMouseEvent* event) {
    // The release arrives even when the pointer has left the box, so the rect check lets the user
    // cancel by dragging out before letting go.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) accept();
}

}  // namespace quorvel
