// The Open Map dialog: the system's file-open dialog with the map filters, a
// Help button, and the current directory left at the folder it showed last.
#pragma once

#include <QFileDialog>

#include <optional>
#include <string>

namespace quorvel {

class OpenMapDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit OpenMapDialog(QWidget* parent = nullptr);

    // Shows the dialog with an empty file name in the current directory. The
    // chosen existing file, or none when the user cancelled. Either way the
    // current directory is afterwards the folder the dialog showed last.
    std::optional<std::string> Choose();

    // A file that nobody may write to, as the old read-only attribute was.
    static bool IsReadOnlyFile(const QString& path);

public slots:
    // Refuses a read-only file with a message; the dialog stays open.
    void accept() override;
};

}  // namespace quorvel
