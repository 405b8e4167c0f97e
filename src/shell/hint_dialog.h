// HintWindow, the hints window: one page per tool telling how to use it, a Close
// button and "&No more hints". It is shown without a modal loop, beside the
// editor, and keeps its place on the screen between showings.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace quorvel {

class HintWindow : public QDialog {
    Q_OBJECT
public:
    explicit HintWindow(QWidget* parent = nullptr);

    // At the first activation of the main window: the top-left corner of the screen.
    void PlaceAtTopLeft();

    // A tool was chosen while hints are on: turn to the tool's page (0 Move/Edit
    // to 5 Remove Points), give Close the focus, show and bring to the front.
    void ShowPage(int tool);

    int CurrentPage() const;
    QStackedWidget* pages() const { return pages_; }
    QPlainTextEdit* PageText(int page) const;
    QPushButton* closeButton() const { return closeButton_; }  // Close
    QPushButton* noMoreHintsButton() const { return noMoreHintsButton_; }  // "&No more hints"

signals:
    // "&No more hints" was pressed: the owner turns ShowHints off.
    void noMoreHints();

public slots:
    // Escape and the title bar's close box only hide the window, like Close.
    void reject() override;

private:
    void onClose();
    void onNoMoreHints();

    QStackedWidget* pages_;
    QPushButton* closeButton_;
    QPushButton* noMoreHintsButton_;
};

}  // namespace quorvel
