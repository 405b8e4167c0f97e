// The Area Properties dialog: the URL, alt text, title and target of one
// HotSpot, the numbers of its shape, and a table of its other attributes. The
// values become a HotSpot by the rules of editing/area_form.h; OK stays in
// the dialog with the problem shown while they make none.
#pragma once

#include <QDialog>
#include <optional>

#include "editing/area_form.h"
#include "editing/map_model.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace quorvel {

class AreaPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    explicit AreaPropertiesDialog(QWidget* parent = nullptr);

    // Shows the properties of `hotSpot`, and forgets any earlier result.
    void Prepare(const HotSpot& hotSpot);
    // What the fields hold now.
    AreaForm Form() const;
    // After OK: the HotSpot the fields make.
    std::optional<HotSpot> Result;

    QLineEdit* urlField = nullptr;
    QLineEdit* altField = nullptr;
    QCheckBox* noAltBox = nullptr;  // the area has no alt attribute (not alt="")
    QLineEdit* titleField = nullptr;
    QComboBox* targetBox = nullptr;  // editable; the four names a browser knows listed
    QGroupBox* coordinatesBox = nullptr;
    QStackedWidget* shapePages = nullptr;
    // Rectangle: left, top, right, bottom; circle: centre x, centre y, radius.
    QLineEdit* rectangleFields[4] = {};
    QLineEdit* circleFields[3] = {};
    QTableWidget* vertexTable = nullptr;  // polygon: x and y, one row per vertex
    QPushButton* addVertexButton = nullptr;
    QPushButton* removeVertexButton = nullptr;
    QTableWidget* attributeTable = nullptr;  // name and value, one row per attribute
    QPushButton* addAttributeButton = nullptr;
    QPushButton* removeAttributeButton = nullptr;
    QLabel* problemLabel = nullptr;  // why OK did not close the dialog
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void BuildControls();
    QWidget* BuildTextFields();
    QGroupBox* BuildCoordinates();
    QGroupBox* BuildAttributes();
    void onOk();
    void ShowProblem(const FormProblem& problem);
    static std::string FieldBytes(const QString& text, const std::string& shownBytes);
    // A new row in `table`, its first cell being edited.
    static void AddRow(QTableWidget* table, const QStringList& cells);
    static void RemoveCurrentRow(QTableWidget* table);

    HotSpot original_;
};

}  // namespace quorvel
