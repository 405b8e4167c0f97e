/*
 * Builds the grid controls once and then serves as a two-way converter between them and a
 * GridSettings value. Prepare loads the controls before a showing, and Chosen reads them back
 * after it. Both clamp, and neither changes anything outside the dialog, so the caller must apply
 * the result.
 */
#include "shell/grid_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quorvel {

GridDialog::GridDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("gridDialog"));
    setWindowTitle(tr("Grid"));
    showGridBox = new QCheckBox(tr("Show the &grid"), this);
    showGridBox->setObjectName(QStringLiteral("showGridBox"));
    sizeField = new QSpinBox(this);
    sizeField->setObjectName(QStringLiteral("gridSizeField"));
    // The range comes before any setValue, because a spin box cuts a value to the range it has at
    // that moment.
    sizeField->setRange(kMinGridSize, kMaxGridSize);
    sizeField->setSuffix(tr(" px"));
    sizeField->setAccessibleName(tr("Grid size in picture pixels"));
    styleBox = new QComboBox(this);
    styleBox->setObjectName(QStringLiteral("gridStyleBox"));
    // Each item carries its style's number as data, so the items can be reordered or translated
    // without changing what is chosen.
    styleBox->addItem(tr("Lines"), static_cast<int>(GridStyle::Lines));
    styleBox->addItem(tr("Dots"), static_cast<int>(GridStyle::Dots));
    styleBox->setAccessibleName(tr("Grid shown as"));
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* form = new QFormLayout;
    form->addRow(showGridBox);
    auto* sizeLabel = new QLabel(tr("Grid &size:"), this);
    sizeLabel->setBuddy(sizeField);
    form->addRow(sizeLabel, sizeField);
    auto* styleLabel = new QLabel(tr("Show &as:"), this);
    styleLabel->setBuddy(styleBox);
    form->addRow(styleLabel, styleBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last because Prepare uses the controls made above.
    Prepare(GridSettings{});
}

void GridDialog::Prepare(const GridSettings& settings) {
    const GridSettings s = ClampedGridSettings(settings);
    showGridBox->setChecked(s.shown);
    sizeField->setValue(s.size);
    // findData gives -1 for a style without an item, which would leave nothing chosen, so a new
    // style needs an item in the constructor.
    styleBox->setCurrentIndex(styleBox->findData(static_cast<int>(s.style)));
    showGridBox->setFocus();
}

// Works on its own copy and overwrites three members; the others return as the caller passed them,
// apart from the clamping.
GridSettings GridDialog::Chosen(GridSettings settings) const {
    settings.shown = showGridBox->isChecked();
    settings.size = sizeField->value();
    settings.style = static_cast<GridStyle>(styleBox->currentData().toInt());
    return ClampedGridSettings(settings);
}

}  // namespace quorvel
