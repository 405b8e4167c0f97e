// The Map Source dialog: the open map as NCSA, CERN and HTML text, one page of
// a tabbed notebook each, from which the user copies a selection.
#pragma once

#include <QDialog>

#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace quorvel {

class TSourceDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSourceDlg(QWidget* parent = nullptr);

    // The Source command: fills the three memos from the map, with the
    // hourglass while it works, and shows the dialog modally. `imageName` is
    // the picture's path as the picture layer reports it.
    void ShowSource(const MapDocument& doc, std::string_view imageName);

    // Puts the map's lines into the memos, each kept up to 64 KiB (LimitText),
    // and makes the Close button the active control.
    void Fill(const MapDocument& doc, std::string_view imageName);

    QTabWidget* TabbedNotebook1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;  // NCSA
    QPlainTextEdit* Memo2 = nullptr;  // CERN
    QPlainTextEdit* Memo3 = nullptr;  // HTML
    QPushButton* OKBtn = nullptr;     // "C&lose"
    QPushButton* CancelBtn = nullptr; // "&Copy"
    QPushButton* HelpBtn = nullptr;

protected:
    // Esc is the Copy button's key here: it copies and the dialog stays open.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void CancelBtnClick();
    void HelpBtnClick();

private:
    QPlainTextEdit* AddMemo(const QString& page);
    QPlainTextEdit* VisibleMemo() const;
};

// The memo text of a list of lines: one memo line per line, each kept up to
// 64 KiB in whole characters (LimitText).
std::string MemoText(const std::vector<std::string>& lines);

}  // namespace quorvel
