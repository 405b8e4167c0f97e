/*
 * Puts each question to the user in a modal message box over parent_ and turns the button pressed
 * into the caller's answer type. Ask serves the boxes made of standard buttons; AskAboutMapSize
 * builds its own box, because its buttons carry their own words. In both, closing the box without
 * choosing gives the escape button's answer. The picture dialog is made once and kept for later
 * calls.
 */
#include "shell/message_box_prompts.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "shell/open_image_dialog.h"
#include "shell/title_bar.h"

namespace quorvel {
namespace {

QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape) {
    QMessageBox box(icon, QString::fromUtf8(kProgramTitle.data(), kProgramTitle.size()), text, buttons, parent);
    box.setEscapeButton(escape);
    const int result = box.exec();
    // Closing the box from its title bar counts as the escape button.
    return result == 0 ? escape : static_cast<QMessageBox::StandardButton>(result);
}

}  // namespace

MessageBoxPrompts::MessageBoxPrompts(QWidget* parent) : parent_(parent) {}

MessageBoxPrompts::~MessageBoxPrompts() = default;

Answer MessageBoxPrompts::Confirm(const QString& text) {
    switch (Ask(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

// The answers are the box's own buttons, named for what they do, so that
// the question needs no "Yes means ..." of its own.
SizeAnswer MessageBoxPrompts::AskAboutMapSize(const QString& text) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramTitle.data(), kProgramTitle.size()), text,
                    QMessageBox::NoButton, parent_);
    QPushButton* keep = box.addButton(QCoreApplication::translate("MessageBoxPrompts", "&Keep As It Is"),
                                      QMessageBox::AcceptRole);
    QPushButton* scale = box.addButton(QCoreApplication::translate("MessageBoxPrompts", "&Scale"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("MessageBoxPrompts", "Cancel"), QMessageBox::RejectRole);
    keep->setObjectName("keepAsItIsButton");
    scale->setObjectName("scaleButton");
    cancel->setObjectName("cancelButton");
    box.setDefaultButton(keep);
    box.setEscapeButton(cancel);
    // For buttons added by hand the return value of exec() is not a StandardButton, so
    // clickedButton() is asked instead.
    box.exec();
    if (box.clickedButton() == keep) return SizeAnswer::KeepAsItIs;
    if (box.clickedButton() == scale) return SizeAnswer::Scale;
    // Reached by Cancel, and by Esc or the title bar, which count as the escape button.
    return SizeAnswer::Cancel;
}

bool MessageBoxPrompts::WarnYesNo(const QString& text) {
    // No doubles as the escape button, so that closing the box does not count as consent.
    return Ask(parent_, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void MessageBoxPrompts::ShowWarning(const QString& text) {
    // OK is the only button, so the answer carries nothing and is dropped.
    Ask(parent_, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxPrompts::ShowError(const QString& text) {
    Ask(parent_, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<QString> MessageBoxPrompts::ChoosePictureFile() {
    // The QPointer turns null if the dialog is deleted along with its parent, so no dangling
    // pointer is kept; otherwise the same dialog is shown again.
    if (!openDlg_) openDlg_ = new OpenImageDialog(parent_);
    return openDlg_->Choose();
}

}  // namespace quorvel
