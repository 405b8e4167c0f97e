// THintDlg, the hints window: one page per tool telling how to use it, a Close
// button and "&No more hints". It is shown without a modal loop, beside the
// editor, and keeps its place on the screen between showings.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace quorvel {

class THintDlg : public QDialog {
    Q_OBJECT
public:
    explicit THintDlg(QWidget* parent = nullptr);

    // At the first activation of the main window: the top-left corner of the screen.
    void PlaceAtTopLeft();

    // A tool was chosen while hints are on: turn to the tool's page (0 Move/Edit
    // to 5 Remove Points), give Close the focus, show and bring to the front.
    void ShowPage(int tool);

    int CurrentPage() const;
    QStackedWidget* NT() const { return NT_; }
    QPlainTextEdit* PageText(int page) const;
    QPushButton* BitBtn1() const { return BitBtn1_; }  // Close
    QPushButton* BitBtn2() const { return BitBtn2_; }  // "&No more hints"

signals:
    // "&No more hints" was pressed: the owner turns ShowHints off.
    void noMoreHints();

public slots:
    // Escape and the title bar's close box only hide the window, like Close.
    void reject() override;

private:
    void BitBtn1Click();
    void BitBtn2Click();

    QStackedWidget* NT_;
    QPushButton* BitBtn1_;
    QPushButton* BitBtn2_;
};

}  // namespace quorvel
