// The Trace tool's options, in the status bar while the tool is chosen: the
// colour tolerance (0 to 255) and the simplification in picture pixels.
#pragma once

#include <QWidget>

#include "editing/region_tracing.h"

class QDoubleSpinBox;
class QSpinBox;

namespace quorvel {

class TraceOptionsBar : public QWidget {
    Q_OBJECT
public:
    explicit TraceOptionsBar(QWidget* parent = nullptr);

    TraceSettings Settings() const;
    // Shows the settings without reporting them as changed.
    void SetSettings(const TraceSettings& settings);

    QSpinBox* ToleranceBox() const { return tolerance_; }
    QDoubleSpinBox* SimplifyBox() const { return simplify_; }

signals:
    void settingsChanged(const quorvel::TraceSettings& settings);

private:
    QSpinBox* tolerance_;
    QDoubleSpinBox* simplify_;
};

}  // namespace quorvel
