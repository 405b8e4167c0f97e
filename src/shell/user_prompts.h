// Everything the main window asks of the user in a box of its own: the three
// kinds of message box and the Open Image dialog. Behind an interface so that
// tests can answer in place of a user.
#pragma once

#include <QString>
#include <optional>

namespace quorvel {

enum class Answer { Yes, No, Cancel };

// A map over a picture of another size: its coordinates kept as they are,
// scaled to the picture, or neither picture nor map changed.
enum class SizeAnswer { KeepAsItIs, Scale, Cancel };

class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // A confirmation: question icon, Yes, No and Cancel. Closing the box is Cancel.
    virtual Answer Confirm(const QString& text) = 0;
    // The question about a map over a picture of another size: Keep As It Is,
    // Scale and Cancel. Closing the box is Cancel.
    virtual SizeAnswer AskAboutMapSize(const QString& text) = 0;
    // A warning that asks: Yes and No. Closing the box is No.
    virtual bool WarnYesNo(const QString& text) = 0;
    // A warning that only informs: OK.
    virtual void ShowWarning(const QString& text) = 0;
    // An error: OK.
    virtual void ShowError(const QString& text) = 0;

    // The Open Image dialog: the chosen picture file, or nothing on Cancel. It
    // starts in the current directory and leaves the current directory at the
    // folder it showed last, whether a file was chosen or not.
    virtual std::optional<QString> ChoosePictureFile() = 0;
};

}  // namespace quorvel
