// The user prompts as real message boxes and the real Open Image dialog.
#pragma once

#include <QPointer>

#include "shell/user_prompts.h"

class QWidget;

namespace quorvel {

class OpenImageDialog;

class MessageBoxPrompts : public UserPrompts {
public:
    // The boxes and the dialog are shown over `parent`.
    explicit MessageBoxPrompts(QWidget* parent);
    ~MessageBoxPrompts() override;

    Answer Confirm(const QString& text) override;
    SizeAnswer AskAboutMapSize(const QString& text) override;
    bool WarnYesNo(const QString& text) override;
    void ShowWarning(const QString& text) override;
    void ShowError(const QString& text) override;
    std::optional<QString> ChoosePictureFile() override;

private:
    QWidget* parent_;
    // The Open Image dialog: one instance for the whole run, made when first needed.
    QPointer<OpenImageDialog> openDlg_;
};

}  // namespace quorvel
