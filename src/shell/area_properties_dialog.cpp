/*
 * Edits one hot spot's attributes and coordinates as texts. Prepare must run before the dialog is
 * shown: it keeps the hot spot in original_, empties Result and spreads the texts of FormOf over
 * the fields, the shape's page and the tables. OK gathers them with Form and hands them to
 * HotSpotFromForm; a problem is shown at its field and the dialog stays open, otherwise Result
 * gets the new hot spot and the dialog is accepted. URL, alt, title, target and attribute texts
 * left alone go back as their original bytes, because a trip through QString could change them.
 */
#include "shell/area_properties_dialog.h"
#include "shell/ok_cancel_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace quorvel {

namespace {

// The values are page indexes of shapePages, so they must keep the order in which BuildCoordinates
// adds the pages.
enum ShapePage { kRectanglePage, kCirclePage, kPolygonPage };

// Bytes that are not valid UTF-8 become replacement characters, so ToModel cannot always undo
// this; FieldBytes and CellBytes deal with that case.
QString FromModel(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToModel(const QString& text) { return text.toStdString(); }

// The length limit matters beyond display: QLineEdit's default of 32767 characters would cut a
// longer text, FieldBytes would then take it for an edit, and OK would store the shortened one.
QLineEdit* Field(const char* name, const QString& accessibleName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    // A text read from a page is shown whole, however long.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QPushButton* Button(const char* name, const QString& caption, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    return button;
}

// Starts without rows and with one column for each header. Selection is a single whole row, in
// step with RemoveCurrentRow, which deletes one row at a time.
QTableWidget* Table(const char* name, const QString& accessibleName, const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

// A cell shown for a text of the map keeps that text's bytes, which the
// cell's own text (UTF-16) may not hold as they are.
constexpr int kShownTextRole = Qt::UserRole;
constexpr int kBytesRole = Qt::UserRole + 1;

QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Editing a cell changes its text but not these two roles, so CellBytes can tell an edited cell
// from an untouched one. The table that receives the item through setItem owns it.
QTableWidgetItem* ShownCell(const std::string& bytes) {
    auto* item = new QTableWidgetItem(FromModel(bytes));
    item->setData(kShownTextRole, item->text());
    item->setData(kBytesRole, QByteArray::fromStdString(bytes));
    return item;
}

// The cell's bytes: the map's own while the cell shows what it was given.
std::string CellBytes(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    if (!item) return {};
    // Rows made by AddRow have no stored bytes and go straight to ToModel. A map value of the
    // single byte E9 shows as U+FFFD; left alone it gives E9 back, while ToModel would give EF BF
    // BD.
    if (item->data(kBytesRole).isValid() && item->text() == item->data(kShownTextRole).toString()) {
        return item->data(kBytesRole).toByteArray().toStdString();
    }
    return ToModel(item->text());
}

}  // namespace

AreaPropertiesDialog::AreaPropertiesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("areaPropertiesDialog"));
    setWindowTitle(tr("Area Properties"));
    BuildControls();
}

// Runs once, from the constructor; Prepare and Form rely on the widgets created here. Only the
// attribute box has a stretch factor, so extra height goes to its table.
void AreaPropertiesDialog::BuildControls() {
    auto* column = new QVBoxLayout(this);
    column->addWidget(BuildTextFields());
    column->addWidget(BuildCoordinates());
    column->addWidget(BuildAttributes(), 1);
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    column->addWidget(problemLabel);
    const OkCancelButtons buttons = MakeOkCancelButtons(this, tr("OK"), tr("Cancel"));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    column->addWidget(buttons.box);
    connect(okButton, &QPushButton::clicked, this, &AreaPropertiesDialog::onOk);
    resize(460, 560);
}

QWidget* AreaPropertiesDialog::BuildTextFields() {
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    urlField = Field("urlField", tr("URL"), panel);
    auto* urlLabel = new QLabel(tr("&URL:"), panel);
    urlLabel->setBuddy(urlField);
    form->addRow(urlLabel, urlField);

    altField = Field("altField", tr("Alt text"), panel);
    // A missing alt and an empty one are different values of AreaForm's `alt`, and an empty field
    // alone could not show which is meant.
    noAltBox = new QCheckBox(tr("&No alt attribute"), panel);
    noAltBox->setObjectName(QStringLiteral("noAltBox"));
    noAltBox->setAccessibleName(tr("No alt attribute"));
    noAltBox->setToolTip(tr("Without an alt attribute a screen reader has nothing to read out; an empty alt text "
                            "says the area is only decoration."));
    // Ticking the box disables the field but keeps its text, so unticking brings it back; Form
    // ignores the text while the box is ticked.
    connect(noAltBox, &QCheckBox::toggled, altField, [this](bool none) { altField->setEnabled(!none); });
    auto* altRow = new QHBoxLayout;
    altRow->addWidget(altField, 1);
    altRow->addWidget(noAltBox);
    auto* altLabel = new QLabel(tr("&Alt text:"), panel);
    altLabel->setBuddy(altField);
    form->addRow(altLabel, altRow);

    titleField = Field("titleField", tr("Title"), panel);
    auto* titleLabel = new QLabel(tr("&Title:"), panel);
    titleLabel->setBuddy(titleField);
    form->addRow(titleLabel, titleField);

    targetBox = new QComboBox(panel);
    targetBox->setObjectName(QStringLiteral("targetBox"));
    targetBox->setAccessibleName(tr("Target"));
    targetBox->setEditable(true);
    // A target typed by the user applies to this area but is not added to the drop-down list.
    targetBox->setInsertPolicy(QComboBox::NoInsert);
    targetBox->addItems({QString(), QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                         QStringLiteral("_top")});
    targetBox->lineEdit()->setAccessibleName(tr("Target"));
    targetBox->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    auto* targetLabel = new QLabel(tr("Tar&get:"), panel);
    targetLabel->setBuddy(targetBox);
    form->addRow(targetLabel, targetBox);
    return panel;
}

QGroupBox* AreaPropertiesDialog::BuildCoordinates() {
    coordinatesBox = new QGroupBox(tr("Coordinates"), this);
    coordinatesBox->setObjectName(QStringLiteral("coordinatesBox"));
    auto* layout = new QVBoxLayout(coordinatesBox);
    shapePages = new QStackedWidget(coordinatesBox);
    layout->addWidget(shapePages);

    auto* rectangle = new QWidget(shapePages);
    auto* rectangleGrid = new QGridLayout(rectangle);
    const QString rectangleNames[] = {tr("Left"), tr("Top"), tr("Right"), tr("Bottom")};
    const char* rectangleObjects[] = {"leftField", "topField", "rightField", "bottomField"};
    const QString rectangleCaptions[] = {tr("&Left:"), tr("To&p:"), tr("&Right:"), tr("&Bottom:")};
    // Two label and field pairs share a row: Right (i = 2) goes to row 1, columns 0 and 1, and
    // Bottom (i = 3) to row 1, columns 2 and 3. The array order is also the order of form.coords
    // in Prepare and Form.
    for (int i = 0; i < 4; ++i) {
        rectangleFields[i] = Field(rectangleObjects[i], rectangleNames[i], rectangle);
        auto* label = new QLabel(rectangleCaptions[i], rectangle);
        label->setBuddy(rectangleFields[i]);
        rectangleGrid->addWidget(label, i / 2, 2 * (i % 2));
        rectangleGrid->addWidget(rectangleFields[i], i / 2, 2 * (i % 2) + 1);
    }
    shapePages->addWidget(rectangle);

    auto* circle = new QWidget(shapePages);
    auto* circleGrid = new QGridLayout(circle);
    const QString circleNames[] = {tr("Centre X"), tr("Centre Y"), tr("Radius")};
    const char* circleObjects[] = {"centreXField", "centreYField", "radiusField"};
    const QString circleCaptions[] = {tr("Centre &X:"), tr("Centre &Y:"), tr("&Radius:")};
    for (int i = 0; i < 3; ++i) {
        circleFields[i] = Field(circleObjects[i], circleNames[i], circle);
        auto* label = new QLabel(circleCaptions[i], circle);
        label->setBuddy(circleFields[i]);
        circleGrid->addWidget(label, 0, 2 * i);
        circleGrid->addWidget(circleFields[i], 0, 2 * i + 1);
    }
    shapePages->addWidget(circle);

    auto* polygon = new QWidget(shapePages);
    auto* polygonLayout = new QHBoxLayout(polygon);
    vertexTable = Table("vertexTable", tr("Vertices"), {tr("x"), tr("y")}, polygon);
    polygonLayout->addWidget(vertexTable, 1);
    auto* vertexButtons = new QVBoxLayout;
    addVertexButton = Button("addVertexButton", tr("Add &Vertex"), tr("Add vertex"), polygon);
    removeVertexButton = Button("removeVertexButton", tr("Remove V&ertex"), tr("Remove vertex"), polygon);
    vertexButtons->addWidget(addVertexButton);
    vertexButtons->addWidget(removeVertexButton);
    vertexButtons->addStretch();
    polygonLayout->addLayout(vertexButtons);
    shapePages->addWidget(polygon);
    // The new vertex becomes the last row, not the one after the current, and so also comes last
    // in form.coords. If the current row shows 40 and 25, the new one starts as 40, 25; with no
    // current row it starts as 0, 0.
    connect(addVertexButton, &QPushButton::clicked, this, [this] {
        // A new vertex starts where the current one is, to be moved from there.
        const int row = vertexTable->currentRow();
        AddRow(vertexTable, row < 0 ? QStringList{QStringLiteral("0"), QStringLiteral("0")}
                                    : QStringList{CellText(vertexTable, row, 0), CellText(vertexTable, row, 1)});
    });
    connect(removeVertexButton, &QPushButton::clicked, this, [this] { RemoveCurrentRow(vertexTable); });
    return coordinatesBox;
}

QGroupBox* AreaPropertiesDialog::BuildAttributes() {
    auto* box = new QGroupBox(tr("Other attributes"), this);
    box->setObjectName(QStringLiteral("attributesBox"));
    auto* layout = new QHBoxLayout(box);
    attributeTable = Table("attributeTable", tr("Other attributes"), {tr("Name"), tr("Value")}, box);
    layout->addWidget(attributeTable, 1);
    auto* buttons = new QVBoxLayout;
    addAttributeButton = Button("addAttributeButton", tr("A&dd"), tr("Add attribute"), box);
    removeAttributeButton = Button("removeAttributeButton", tr("Re&move"), tr("Remove attribute"), box);
    buttons->addWidget(addAttributeButton);
    buttons->addWidget(removeAttributeButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    // These cells carry no stored bytes, so CellBytes converts whatever is typed there.
    connect(addAttributeButton, &QPushButton::clicked, this, [this] { AddRow(attributeTable, {QString(), QString()}); });
    connect(removeAttributeButton, &QPushButton::clicked, this, [this] { RemoveCurrentRow(attributeTable); });
    return box;
}

// Appends a row and opens its first cell for typing. insertRow creates no items, so the cells are
// filled before editItem asks for one.
void AreaPropertiesDialog::AddRow(QTableWidget* table, const QStringList& cells) {
    const int row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < cells.size(); ++c) table->setItem(row, c, new QTableWidgetItem(cells[c]));
    table->setCurrentCell(row, 0);
    table->setFocus();
    table->editItem(table->item(row, 0));
}

void AreaPropertiesDialog::RemoveCurrentRow(QTableWidget* table) {
    // currentRow is -1 when no cell is current, and the click then does nothing.
    const int row = table->currentRow();
    if (row >= 0) table->removeRow(row);
}

// Can be called again for another hot spot, since it drops the earlier Result, message and table
// rows. Fields on the pages of other shapes may keep old texts, but Form reads only the current
// page.
void AreaPropertiesDialog::Prepare(const HotSpot& hotSpot) {
    original_ = hotSpot;
    Result.reset();
    problemLabel->clear();
    const AreaForm form = FormOf(hotSpot);
    urlField->setText(FromModel(form.url));
    noAltBox->setChecked(!form.alt);
    altField->setEnabled(form.alt.has_value());
    altField->setText(form.alt ? FromModel(*form.alt) : QString());
    titleField->setText(FromModel(form.title));
    targetBox->setEditText(FromModel(form.target));

    // Stays null for a polygon, whose vertices go to the table instead; the tests of `fields`
    // below rely on that.
    QLineEdit** fields = nullptr;
    std::size_t count = 0;
    switch (hotSpot.Kind) {
        case HotSpotKind::Rectangle:
            shapePages->setCurrentIndex(kRectanglePage);
            fields = rectangleFields;
            count = 4;
            break;
        case HotSpotKind::Circle:
            shapePages->setCurrentIndex(kCirclePage);
            fields = circleFields;
            count = 3;
            break;
        case HotSpotKind::Polygon:
            shapePages->setCurrentIndex(kPolygonPage);
            break;
    }
    for (std::size_t i = 0; fields && i < count && i < form.coords.size(); ++i) {
        fields[i]->setText(FromModel(form.coords[i]));
    }
    vertexTable->setRowCount(0);
    if (!fields) {
        // Coordinates come as x, y pairs: six texts make three rows, with i = 0, 2, 4 going to
        // rows 0, 1, 2.
        vertexTable->setRowCount(static_cast<int>(form.coords.size() / 2));
        for (std::size_t i = 0; i + 1 < form.coords.size(); i += 2) {
            const int row = static_cast<int>(i / 2);
            vertexTable->setItem(row, 0, new QTableWidgetItem(FromModel(form.coords[i])));
            vertexTable->setItem(row, 1, new QTableWidgetItem(FromModel(form.coords[i + 1])));
        }
    }
    attributeTable->setRowCount(static_cast<int>(form.attributes.size()));
    for (std::size_t i = 0; i < form.attributes.size(); ++i) {
        const int row = static_cast<int>(i);
        // setItem deletes the cell's former item, so bytes kept for an earlier hot spot go with
        // it.
        attributeTable->setItem(row, 0, ShownCell(form.attributes[i].Name));
        attributeTable->setItem(row, 1, ShownCell(form.attributes[i].Value));
    }
    urlField->setFocus();
    urlField->selectAll();
}

// A field that shows what Prepare put there gives back the map's own bytes.
std::string AreaPropertiesDialog::FieldBytes(const QString& text, const std::string& shownBytes) {
    return text == FromModel(shownBytes) ? shownBytes : ToModel(text);
}

// FormOf(original_) is worked out again to learn which bytes each field was given, so original_
// must not change between Prepare and OK.
AreaForm AreaPropertiesDialog::Form() const {
    AreaForm form;
    const AreaForm shown = FormOf(original_);
    form.url = FieldBytes(urlField->text(), shown.url);
    // A ticked box leaves `alt` unset. If the map had no alt and the box is unticked with nothing
    // typed, the result is an empty alt, not a missing one.
    if (!noAltBox->isChecked()) form.alt = FieldBytes(altField->text(), shown.alt.value_or(std::string()));
    form.title = FieldBytes(titleField->text(), shown.title);
    form.target = FieldBytes(targetBox->currentText(), shown.target);
    switch (shapePages->currentIndex()) {
        case kRectanglePage:
            for (const QLineEdit* field : rectangleFields) form.coords.push_back(ToModel(field->text()));
            break;
        case kCirclePage:
            for (const QLineEdit* field : circleFields) form.coords.push_back(ToModel(field->text()));
            break;
        default:
            for (int row = 0; row < vertexTable->rowCount(); ++row) {
                form.coords.push_back(ToModel(CellText(vertexTable, row, 0)));
                form.coords.push_back(ToModel(CellText(vertexTable, row, 1)));
            }
            break;
    }
    for (int row = 0; row < attributeTable->rowCount(); ++row) {
        form.attributes.push_back({CellBytes(attributeTable, row, 0), CellBytes(attributeTable, row, 1)});
    }
    return form;
}

// Until the form is accepted Result stays empty, as Prepare left it. It is filled before accept(),
// whose signals may reach receivers that read it.
void AreaPropertiesDialog::onOk() {
    const FormOutcome outcome = HotSpotFromForm(original_, Form());
    if (outcome.problem) return ShowProblem(*outcome.problem);
    Result = outcome.hotSpot;
    accept();
}

void AreaPropertiesDialog::ShowProblem(const FormProblem& problem) {
    problemLabel->setText(FromModel(problem.message));
    switch (problem.field) {
        case FormField::Coordinate:
            if (shapePages->currentIndex() == kRectanglePage && problem.index < 4) {
                rectangleFields[problem.index]->setFocus();
            } else if (shapePages->currentIndex() == kCirclePage && problem.index < 3) {
                circleFields[problem.index]->setFocus();
            } else {
                vertexTable->setFocus();
                // The index counts x and y values alike: index 5 gives row 5 / 2 = 2 and column 5
                // % 2 = 1, the y of the third vertex. An index past the last row only focuses the
                // table.
                if (problem.index / 2 < vertexTable->rowCount()) vertexTable->setCurrentCell(problem.index / 2, problem.index % 2);
            }
            return;
        case FormField::AttributeName:
        case FormField::AttributeValue:
            attributeTable->setFocus();
            // Attribute problems are counted by row, unlike coordinates; the kind of field picks
            // the name or value column.
            attributeTable->setCurrentCell(problem.index, problem.field == FormField::AttributeName ? 0 : 1);
            return;
    }
}

}  // namespace quorvel
