// AboutDialog, the About box: a borderless teal box centred on the screen with the
// maker's line, the product line and the notice line. A click anywhere on it
// closes it with the result OK.
#pragma once

#include <QDialog>

class QLabel;

namespace quorvel {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* MakerLine() const { return makerLine_; }
    QLabel* ProductLine() const { return productLine_; }
    QLabel* NoticeLine() const { return noticeLine_; }
    QLabel* MakerMark() const { return makerMark_; }    // "TM" after the maker's name
    QLabel* ProductMark() const { return productMark_; }  // "TM" after the product line

protected:
    void showEvent(QShowEvent* event) override;
    // The lines let their clicks through to the box, so one handler serves
    // the box, every line and both marks.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* makerMark_;
    QLabel* makerLine_;
    QLabel* productLine_;
    QLabel* noticeLine_;
    QLabel* productMark_;
    bool pressed_ = false;
};

}  // namespace quorvel
