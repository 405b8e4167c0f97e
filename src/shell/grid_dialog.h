// The Grid dialog (View > Grid...): whether the grid shows over the picture,
// its size in picture pixels, and whether it is drawn as lines or as dots.
#pragma once

#include <QDialog>

#include "editing/grid_settings.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace quorvel {

class GridDialog : public QDialog {
    Q_OBJECT

public:
    explicit GridDialog(QWidget* parent = nullptr);

    // The controls show `settings`.
    void Prepare(const GridSettings& settings);
    // `settings` with what the controls show now; the snapping is the menu's.
    GridSettings Chosen(GridSettings settings) const;

    QCheckBox* showGridBox = nullptr;
    QSpinBox* sizeField = nullptr;
    QComboBox* styleBox = nullptr;  // Lines, Dots
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

}  // namespace quorvel
