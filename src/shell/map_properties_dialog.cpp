/*
 * Shows a map's name, Default URL and picture reference in a form and turns the edited fields back
 * into MapProperties. Prepare has to run before each showing: it keeps what it shows in shown_,
 * fills the fields and empties Result. OK leads to onOk, which compares the fields with shown_ and
 * hands them to PropertiesFromForm. A problem is shown in the dialog, which stays open; otherwise
 * Result is set and the dialog accepted. The MapModel passed in is only read, so the outcome lies
 * in Result alone.
 */
#include "shell/map_properties_dialog.h"
#include "shell/ok_cancel_buttons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace quorvel {

namespace {

// The size is passed on, so a zero byte in the text does not end it; bytes that are not valid
// UTF-8 come out as U+FFFD.
QString FromModel(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLineEdit* Field(const char* name, const QString& accessibleName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    // A text read from a page is shown whole, however long.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QLabel* Note(const char* name, QWidget* parent) {
    auto* note = new QLabel(parent);
    note->setObjectName(name);
    note->setWordWrap(true);
    return note;
}

// A field that shows what Prepare put there gives back the map's own bytes,
// which a field (UTF-16) may not hold as they are.
std::string FieldBytes(const QLineEdit* field, const std::string& shownBytes) {
    // A name holding the lone byte E9, say, is shown with U+FFFD. Left alone, the field still
    // equals that shown text and E9 goes back; converted from the field it would have become EF BF
    // BD.
    return field->text() == FromModel(shownBytes) ? shownBytes : field->text().toStdString();
}

}  // namespace

MapPropertiesDialog::MapPropertiesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("mapPropertiesDialog"));
    setWindowTitle(tr("Map Properties"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);

    nameField = Field("mapNameField", tr("Map name"), this);
    auto* nameLabel = new QLabel(tr("Map &name:"), this);
    nameLabel->setBuddy(nameField);
    form->addRow(nameLabel, nameField);
    nameNote = Note("nameNote", this);
    form->addRow(QString(), nameNote);

    defaultUrlField = Field("defaultUrlField", tr("Default URL"), this);
    auto* urlLabel = new QLabel(tr("&Default URL:"), this);
    urlLabel->setBuddy(defaultUrlField);
    form->addRow(urlLabel, defaultUrlField);

    pictureField = Field("pictureField", tr("Picture in the page"), this);
    pictureField->setReadOnly(true);
    auto* pictureLabel = new QLabel(tr("&Picture in the page:"), this);
    pictureLabel->setBuddy(pictureField);
    form->addRow(pictureLabel, pictureField);
    pictureNote = Note("pictureNote", this);
    form->addRow(QString(), pictureNote);

    problemLabel = Note("problemLabel", this);
    column->addWidget(problemLabel);
    const OkCancelButtons buttons = MakeOkCancelButtons(this, tr("OK"), tr("Cancel"));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    column->addWidget(buttons.box);
    connect(okButton, &QPushButton::clicked, this, &MapPropertiesDialog::onOk);
    resize(440, sizeHint().height());
}

void MapPropertiesDialog::Prepare(const MapModel& doc, const std::string& pictureReference,
                                  const std::string& pictureWarning) {
    // onOk rebuilds the form from these fields alone, so whatever else MapFormOf or
    // PropertiesFromForm comes to read has to be copied here too.
    shown_.MapName = doc.MapName;
    shown_.MapFileName = doc.MapFileName;
    shown_.MapUntitled = doc.MapUntitled;
    shown_.MapType = doc.MapType;
    shown_.DefaultURL = doc.DefaultURL;
    // Drops the answer of an earlier showing, so that Result is empty after Cancel.
    Result.reset();
    problemLabel->clear();
    const MapForm form = MapFormOf(doc);
    nameField->setText(FromModel(form.name));
    // An HTML map that is still untitled does not count as being in a page, so its name can be
    // edited, as a server map's can.
    const bool inPage = doc.MapType == MapType::HTML && !doc.MapUntitled;
    nameField->setReadOnly(inPage);
    nameNote->setText(inPage ? tr("The name of a map in a page is the page's own: the picture's usemap points at "
                                  "it. Save Map As puts the map into a page under another name.")
                             : tr("The name the map gets in a page; the map list offers it when the map is "
                                  "saved as HTML."));
    defaultUrlField->setText(FromModel(form.defaultUrl));
    pictureField->setText(FromModel(pictureReference));
    pictureNote->setText(FromModel(pictureWarning));
    pictureNote->setVisible(!pictureWarning.empty());
    defaultUrlField->setFocus();
}

void MapPropertiesDialog::onOk() {
    const MapForm shown = MapFormOf(shown_);
    const MapFormOutcome outcome = PropertiesFromForm(
        shown_, {FieldBytes(nameField, shown.name), FieldBytes(defaultUrlField, shown.defaultUrl)});
    if (outcome.problem) {
        problemLabel->setText(FromModel(*outcome.problem));
        nameField->setFocus();
        return;
    }
    // Set before accept(), which ends the dialog and tells its listeners, so that they find Result
    // filled.
    Result = outcome.properties;
    accept();
}

}  // namespace quorvel
