/*
 * Lets the user give a scaling as a percentage or as a target size, and turns it into two factors
 * that the caller reads once exec() was accepted. A Prepare call before showing stores the
 * reference size in size_ and resets the fields. Edits of a side pass through its handler to
 * Follow, which picks the size mode and may set the other side; onOk then works out the factors
 * for the chosen mode. While following_ is true, the side handlers ignore changes that the code
 * itself makes.
 */
#include "shell/scale_map_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace quorvel {

namespace {

// Picture sides a map can be scaled to: map values are 16-bit.
constexpr int kLargestSide = 32767;

// The range has to be set before any value: a spin box starts with a maximum of 99 and would clamp
// a larger side. The minimum of 1 keeps a zero size out of the factors.
QSpinBox* SideField(const char* name, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(1, kLargestSide);
    field->setSuffix(ScaleMapDialog::tr(" px"));
    return field;
}

}  // namespace

ScaleMapDialog::ScaleMapDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("scaleMapDialog"));
    setWindowTitle(tr("Scale Map"));
    BuildControls();
    Prepare({1, 1});
}

void ScaleMapDialog::BuildControls() {
    byPercentageButton = new QRadioButton(tr("By &percentage:"), this);
    byPercentageButton->setObjectName(QStringLiteral("byPercentageButton"));
    percentageField = new QLineEdit(this);
    percentageField->setObjectName(QStringLiteral("percentageField"));
    toSizeButton = new QRadioButton(tr("To a picture &size of:"), this);
    toSizeButton->setObjectName(QStringLiteral("toSizeButton"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(byPercentageButton);
    modes->addButton(toSizeButton);
    widthField = SideField("widthField", this);
    heightField = SideField("heightField", this);
    keepAspectRatioBox = new QCheckBox(tr("&Keep the aspect ratio"), this);
    keepAspectRatioBox->setObjectName(QStringLiteral("keepAspectRatioBox"));
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    scopeLabel = new QLabel(this);
    scopeLabel->setObjectName(QStringLiteral("scopeLabel"));
    scopeLabel->setWordWrap(true);
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(byPercentageButton, 0, 0);
    grid->addWidget(percentageField, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2);
    grid->addWidget(toSizeButton, 1, 0);
    auto* sides = new QHBoxLayout;
    sides->addWidget(widthField);
    sides->addWidget(new QLabel(QStringLiteral("x"), this));
    sides->addWidget(heightField);
    grid->addLayout(sides, 1, 1, 1, 2);
    grid->addWidget(keepAspectRatioBox, 2, 1, 1, 2);
    grid->addWidget(scopeLabel, 3, 0, 1, 3);
    grid->addWidget(problemLabel, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 5, 0, 1, 3);

    // Typing into a field chooses its way of scaling.
    connect(percentageField, &QLineEdit::textEdited, byPercentageButton, [this] { byPercentageButton->setChecked(true); });
    // Unlike textEdited, valueChanged is also sent when code calls setValue; the handlers tell the
    // two apart by following_.
    connect(widthField, &QSpinBox::valueChanged, this, &ScaleMapDialog::onWidthEdited);
    connect(heightField, &QSpinBox::valueChanged, this, &ScaleMapDialog::onHeightEdited);
    connect(okButton, &QPushButton::clicked, this, &ScaleMapDialog::onOk);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ScaleMapDialog::Prepare(PictureSize size) {
    setWindowTitle(tr("Scale Map"));
    toSizeButton->setText(tr("To a picture &size of:"));
    scopeLabel->clear();
    scopeLabel->hide();
    // Factors are taken relative to these sides, so neither may be 0: a size of 0 x 480 is stored
    // as 1 x 480.
    size_ = {std::max(size.width, 1), std::max(size.height, 1)};
    // Keeps both handlers out while the fields are filled one after the other; otherwise the new
    // width could make the height follow before its own value is set.
    following_ = true;
    widthField->setValue(size_.width);
    heightField->setValue(size_.height);
    following_ = false;
    percentageField->setText(QStringLiteral("100"));
    byPercentageButton->setChecked(true);
    keepAspectRatioBox->setChecked(true);
    heightLeads_ = false;
    problemLabel->clear();
    XFactor = YFactor = ScaleFactor{};
    percentageField->setFocus();
    percentageField->selectAll();
}

void ScaleMapDialog::PrepareForSelection(PictureSize box, int count, int left, int top) {
    // Has to come first: Prepare puts back the whole-map wording and hides the scope text, which
    // the lines below then replace.
    Prepare(box);
    setWindowTitle(tr("Scale Selected HotSpots"));
    toSizeButton->setText(tr("To a box &size of:"));
    scopeLabel->setText(tr("Scales the %1 selected HotSpots about the top left corner of the box around them (%2, %3). "
                           "With one HotSpot or none selected, the whole map is scaled.")
                            .arg(count)
                            .arg(left)
                            .arg(top));
    scopeLabel->show();
}

// `from` and `to` are the old and new value of the edited side, `followerSize` the old value of
// the other. For 640 x 480, a width of 320 gives the factor 320/640 and so a height of 240. The
// mode is switched even when the ratio is not linked.
void ScaleMapDialog::Follow(QSpinBox* follower, int from, int to, int followerSize) {
    toSizeButton->setChecked(true);
    if (following_ || !keepAspectRatioBox->isChecked()) return;
    following_ = true;
    // Starts from the stored size, not from the number in the field, so rounding does not build up
    // while the user types.
    const auto followed = ScaledValue(followerSize, FactorBetween(from, to));
    // Clamped while still 64 bits wide, before the cast: for 10 x 1000, a width of 1000 asks for a
    // height of 100000, and 32767 is set.
    follower->setValue(static_cast<int>(std::clamp<std::int64_t>(followed, 1, kLargestSide)));
    following_ = false;
}

void ScaleMapDialog::onWidthEdited(int width) {
    if (following_) return;
    heightLeads_ = false;
    Follow(heightField, size_.width, width, size_.height);
}

void ScaleMapDialog::onHeightEdited(int height) {
    if (following_) return;
    heightLeads_ = true;
    Follow(widthField, size_.height, height, size_.width);
}

void ScaleMapDialog::onOk() {
    if (byPercentageButton->isChecked()) {
        const ScaleFactorParse parsed = ParseScalePercentage(percentageField->text().trimmed().toStdString());
        // A refused text leaves the factors as they were and returns before accept(), so the
        // dialog stays open with the focus in the field.
        if (!parsed.factor) {
            problemLabel->setText(QString::fromStdString(parsed.problem));
            percentageField->setFocus();
            return;
        }
        XFactor = YFactor = *parsed.factor;
    } else if (keepAspectRatioBox->isChecked()) {
        // Linked, the side the user set decides: the other was rounded to follow.
        XFactor = YFactor = heightLeads_ ? FactorBetween(size_.height, heightField->value())
                                         : FactorBetween(size_.width, widthField->value());
    } else {
        XFactor = FactorBetween(size_.width, widthField->value());
        YFactor = FactorBetween(size_.height, heightField->value());
    }
    accept();
}

}  // namespace quorvel
