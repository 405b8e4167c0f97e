/*
 * A row of two captioned spin boxes whose values are the only copy of the settings. Edits in
 * either box are reported as one complete set of settings, while settings put in by code pass
 * silently.
 */
#include "shell/trace_options_bar.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace quorvel {
namespace {

QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

TraceOptionsBar::TraceOptionsBar(QWidget* parent)
    : QWidget(parent), tolerance_(new QSpinBox(this)), simplify_(new QDoubleSpinBox(this)) {
    setObjectName("traceOptionsBar");
    tolerance_->setObjectName("traceToleranceBox");
    tolerance_->setRange(0, kMaxTraceTolerance);
    tolerance_->setToolTip(tr("How far each of red, green and blue may lie from the clicked pixel's"));
    simplify_->setObjectName("traceSimplifyBox");
    simplify_->setRange(0.0, kMaxTraceSimplify);
    // Two decimals, so that the default 0.75 shows as it is and is not rounded.
    simplify_->setDecimals(2);
    simplify_->setSingleStep(0.25);
    simplify_->setSuffix(tr(" px"));
    simplify_->setToolTip(
        tr("How far, in picture pixels, the outline may leave the region's edge (0 keeps every corner)"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Caption(this, tr("Tolerance:"), tolerance_));
    row->addWidget(tolerance_);
    row->addWidget(Caption(this, tr("Simplify:"), simplify_));
    row->addWidget(simplify_);
    // Follows the ranges and decimals, because a spin box fits a value to the limits it has at
    // that moment.
    SetSettings(TraceSettings{});
    // Ignores the new value that either signal carries and reads both boxes, so one handler serves
    // the two.
    auto report = [this] { emit settingsChanged(Settings()); };
    connect(tolerance_, &QSpinBox::valueChanged, this, report);
    connect(simplify_, &QDoubleSpinBox::valueChanged, this, report);
}

// Gives the values as the boxes hold them: a simplification set as 0.754 reads back as 0.75.
TraceSettings TraceOptionsBar::Settings() const { return {tolerance_->value(), simplify_->value()}; }

void TraceOptionsBar::SetSettings(const TraceSettings& settings) {
    const TraceSettings s = ClampedTraceSettings(settings);
    // Both boxes stay blocked until the function returns. Otherwise setting the tolerance would
    // report it together with the old simplification, before the second value is in.
    const QSignalBlocker blockTolerance(tolerance_);
    const QSignalBlocker blockSimplify(simplify_);
    tolerance_->setValue(s.tolerance);
    simplify_->setValue(s.simplify);
}

}  // namespace quorvel
