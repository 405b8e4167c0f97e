#include "shell/map_properties_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

QString FromModel(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* Note(const char* name, QWidget* parent) {
    auto* note = new QLabel(parent);
    note->setObjectName(name);
    note->setWordWrap(true);
    return note;
}

}  // namespace

MapPropertiesDialog::MapPropertiesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("mapPropertiesDialog"));
    setWindowTitle(tr("Map Properties"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);

    nameField = new QLineEdit(this);
    nameField->setObjectName(QStringLiteral("mapNameField"));
    nameField->setAccessibleName(tr("Map name"));
    auto* nameLabel = new QLabel(tr("Map &name:"), this);
    nameLabel->setBuddy(nameField);
    form->addRow(nameLabel, nameField);
    nameNote = Note("nameNote", this);
    form->addRow(QString(), nameNote);

    defaultUrlField = new QLineEdit(this);
    defaultUrlField->setObjectName(QStringLiteral("defaultUrlField"));
    defaultUrlField->setAccessibleName(tr("Default URL"));
    auto* urlLabel = new QLabel(tr("&Default URL:"), this);
    urlLabel->setBuddy(defaultUrlField);
    form->addRow(urlLabel, defaultUrlField);

    pictureField = new QLineEdit(this);
    pictureField->setObjectName(QStringLiteral("pictureField"));
    pictureField->setAccessibleName(tr("Picture in the page"));
    pictureField->setReadOnly(true);
    auto* pictureLabel = new QLabel(tr("&Picture in the page:"), this);
    pictureLabel->setBuddy(pictureField);
    form->addRow(pictureLabel, pictureField);
    pictureNote = Note("pictureNote", this);
    form->addRow(QString(), pictureNote);

    problemLabel = Note("problemLabel", this);
    column->addWidget(problemLabel);
    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QDialogButtonBox::Ok);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setText(tr("OK"));
    okButton->setDefault(true);
    cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setText(tr("Cancel"));
    column->addWidget(buttons);
    connect(okButton, &QPushButton::clicked, this, &MapPropertiesDialog::onOk);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(440, sizeHint().height());
}

void MapPropertiesDialog::Prepare(const MapModel& doc, const std::string& pictureReference,
                                  const std::string& pictureWarning) {
    shown_.MapName = doc.MapName;
    shown_.MapFileName = doc.MapFileName;
    shown_.MapUntitled = doc.MapUntitled;
    shown_.MapType = doc.MapType;
    shown_.DefaultURL = doc.DefaultURL;
    Result.reset();
    problemLabel->clear();
    const MapForm form = MapFormOf(doc);
    nameField->setText(FromModel(form.name));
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
    const MapFormOutcome outcome =
        PropertiesFromForm(shown_, {nameField->text().toStdString(), defaultUrlField->text().toStdString()});
    if (outcome.problem) {
        problemLabel->setText(FromModel(*outcome.problem));
        nameField->setFocus();
        return;
    }
    Result = outcome.properties;
    accept();
}

}  // namespace quorvel
