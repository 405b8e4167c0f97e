// The Scale Map dialog: scale the whole map by a percentage, or to a new width
// and height of the picture, the aspect ratio kept while the two are linked;
// or, with several HotSpots selected, those alone, to a new size of the box
// around them.
#pragma once

#include <QDialog>

#include "editing/map_scaling.h"
#include "editing/picture_size.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quorvel {

class ScaleMapDialog : public QDialog {
    Q_OBJECT

public:
    explicit ScaleMapDialog(QWidget* parent = nullptr);

    // Starts over for a map over a picture of `size`: 100 percent, the
    // picture's own width and height, the two linked.
    void Prepare(PictureSize size);
    // Starts over for the `count` selected HotSpots, whose box is `box` with
    // its top left corner at (left, top): the dialog says so, and the size is
    // the box's.
    void PrepareForSelection(PictureSize box, int count, int left, int top);

    // After OK: the factors of the x and the y values.
    ScaleFactor XFactor;
    ScaleFactor YFactor;

    QRadioButton* byPercentageButton = nullptr;
    QLineEdit* percentageField = nullptr;
    QRadioButton* toSizeButton = nullptr;
    QSpinBox* widthField = nullptr;
    QSpinBox* heightField = nullptr;
    QCheckBox* keepAspectRatioBox = nullptr;
    QLabel* problemLabel = nullptr;  // why OK did not close the dialog
    QLabel* scopeLabel = nullptr;    // what is scaled, shown for a selection
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private slots:
    void onOk();
    void onWidthEdited(int width);
    void onHeightEdited(int height);

private:
    void BuildControls();
    // With the ratio linked, the other side follows the one the user edits.
    void Follow(QSpinBox* follower, int from, int to, int followerSize);

    PictureSize size_;
    bool heightLeads_ = false;  // the user edited the height last
    bool following_ = false;    // a side is being set to follow the other
};

}  // namespace quorvel
