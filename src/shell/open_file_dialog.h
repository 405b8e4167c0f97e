// What the editor's two file-open dialogs (Open Image and Open Map) share:
// Qt's own file dialog with the command's title, its file types and a Help
// button for its help topic; existing files only, none that is read-only. Each
// showing starts in the current directory with an empty file name, and leaves
// the current directory at the folder the dialog showed last.
#pragma once

#include <QFileDialog>

#include <optional>
#include <string_view>

namespace quorvel {

class OpenFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // `filter` is "description|pattern|description|pattern...".
    OpenFileDialog(QWidget* parent, const QString& title, std::string_view filter, int helpContext);

    // Shows the dialog; the chosen existing file, or none when the user
    // cancelled. Either way the current directory is afterwards the folder the
    // dialog showed last.
    std::optional<QString> ChooseFile();

    // A file that nobody may write to, as the old read-only attribute was.
    static bool IsReadOnlyFile(const QString& path);

public slots:
    // Refuses a read-only file with a message; the dialog stays open.
    void accept() override;
    // However the dialog ends, the name completer's list goes with it.
    void done(int result) override;

private:
    void AddHelpButton(int helpContext);
    void ClearFileName();
};

}  // namespace quorvel
