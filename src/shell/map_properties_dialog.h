// The Map Properties dialog: the map's name, its Default URL, and the
// reference to the picture that a page saved with the map is given.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "editing/map_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class MapPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    explicit MapPropertiesDialog(QWidget* parent = nullptr);

    // Shows the properties of `doc`. `pictureReference` is what the page's
    // <img src> says; `pictureWarning` why it does not find the picture, if
    // it does not. The name of a map read from a page is the page's: the
    // page's own <img usemap> points at it, so it is shown, not changed here.
    void Prepare(const MapModel& doc, const std::string& pictureReference, const std::string& pictureWarning);
    // After OK: the properties the fields give.
    std::optional<MapProperties> Result;

    QLineEdit* nameField = nullptr;
    QLabel* nameNote = nullptr;
    QLineEdit* defaultUrlField = nullptr;
    QLineEdit* pictureField = nullptr;  // read only: written by the page writer
    QLabel* pictureNote = nullptr;
    QLabel* problemLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void onOk();

    MapModel shown_;  // the map's file, name and Default URL as Prepare found them
};

}  // namespace quorvel
