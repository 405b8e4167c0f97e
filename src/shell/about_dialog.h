// TAboutDlg, the About box: a borderless teal box centred on the screen with the
// maker's line, the product line and the notice line. A click anywhere on it
// closes it with the result OK.
#pragma once

#include <QDialog>

class QLabel;

namespace quorvel {

class TAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAboutDlg(QWidget* parent = nullptr);

    QLabel* MakerLine() const { return Label2_; }
    QLabel* ProductLine() const { return Label3_; }
    QLabel* NoticeLine() const { return Label4_; }
    QLabel* MakerMark() const { return Label1_; }    // "TM" after the maker's name
    QLabel* ProductMark() const { return Label5_; }  // "TM" after the product line

protected:
    void showEvent(QShowEvent* event) override;
    // The lines let their clicks through to the box, so one handler serves
    // the box, every line and both marks.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* Label4_;
    QLabel* Label5_;
    bool pressed_ = false;
};

}  // namespace quorvel
