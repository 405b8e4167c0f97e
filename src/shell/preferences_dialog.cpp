/*
 * Lets the user pick an outline colour on a working copy, which the caller reads through
 * OutlineColour() once the dialog is accepted. The constructor, the colour button and the Default
 * button all change that copy through SetOutline(), which keeps the swatch, the colour's name and
 * the Default button in step with it.
 */
#include "shell/preferences_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// Cancelling gives an invalid QColor, which ChooseColour() takes as "keep the present colour".
QColor AskWithColourDialog(const QColor& current, QWidget* parent) {
    QColorDialog dialog(current, parent);
    dialog.setWindowTitle(PreferencesDialog::tr("Outline Colour"));
    return dialog.exec() == QDialog::Accepted ? dialog.currentColor() : QColor();
}

}  // namespace

PreferencesDialog::PreferencesDialog(const QColor& outline, const QColor& defaultOutline, QWidget* parent,
                                     ColourChooser chooser)
    : QDialog(parent), defaultOutline_(defaultOutline.toRgb()), chooser_(std::move(chooser)) {
    setObjectName("preferencesDialog");
    setWindowTitle(tr("Preferences"));
    // Calling an empty std::function throws, so a missing chooser is replaced before any click can
    // reach it.
    if (!chooser_) chooser_ = AskWithColourDialog;

    colourButton_ = new QPushButton(this);
    colourButton_->setObjectName("outlineColourButton");
    colourButton_->setAccessibleName(tr("Outline colour"));
    auto* label = new QLabel(tr("&Outline colour:"), this);
    label->setBuddy(colourButton_);
    defaultButton_ = new QPushButton(tr("&Default"), this);
    defaultButton_->setObjectName("defaultOutlineColourButton");
    defaultButton_->setAccessibleName(tr("Default outline colour"));
    auto* hint = new QLabel(tr("Outlines show this colour merged with the inverted picture. Choose one that the\n"
                               "picture does not have much of, so that the outlines stay visible."),
                            this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(colourButton_, 0, 1);
    grid->addWidget(defaultButton_, 0, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    connect(colourButton_, &QPushButton::clicked, this, &PreferencesDialog::ChooseColour);
    connect(defaultButton_, &QPushButton::clicked, this, [this] { SetOutline(defaultOutline_); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes after both buttons are made, because SetOutline() uses them without a null test.
    SetOutline(outline);
}

void PreferencesDialog::ChooseColour() {
    const QColor chosen = chooser_(outline_, this);
    if (chosen.isValid()) SetOutline(chosen);
}

// The button shows the colour as a swatch and by its name.
void PreferencesDialog::SetOutline(const QColor& colour) {
    // QColor's == compares the colour model as well as the values. With both sides in RGB, a
    // default red picked as HSV still counts as the default and leaves the Default button
    // disabled.
    outline_ = colour.toRgb();
    QPixmap swatch(24, 16);
    swatch.fill(outline_);
    colourButton_->setIcon(QIcon(swatch));
    // Pure red reads "#ff0000"; this format leaves out alpha.
    colourButton_->setText(outline_.name(QColor::HexRgb));
    defaultButton_->setEnabled(outline_ != defaultOutline_);
}

}  // namespace quorvel
