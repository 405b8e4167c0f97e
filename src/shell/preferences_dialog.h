// Preferences: the colour the drawing area outlines every HotSpot in. The
// outline merges that colour with the inverted picture, so a colour far from
// the picture's own keeps the outlines visible on it (blue outlines vanish on
// light blue parts of a picture, yellow or magenta ones do not).
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>

class QPushButton;

namespace quorvel {

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for a colour, starting from `current`; an invalid colour when the
    // user cancels. The default opens a colour dialog.
    using ColourChooser = std::function<QColor(const QColor& current, QWidget* parent)>;

    PreferencesDialog(const QColor& outline, const QColor& defaultOutline, QWidget* parent = nullptr,
                      ColourChooser chooser = {});

    QColor OutlineColour() const { return outline_; }
    QPushButton* ColourButton() const { return colourButton_; }
    QPushButton* DefaultButton() const { return defaultButton_; }

private:
    void ChooseColour();
    void SetOutline(const QColor& colour);

    QColor outline_;
    QColor defaultOutline_;
    ColourChooser chooser_;
    QPushButton* colourButton_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
};

}  // namespace quorvel
