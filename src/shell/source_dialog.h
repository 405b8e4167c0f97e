// The Map Source dialog: the open map as NCSA, CERN and HTML text, one page of
// a tabbed notebook each, from which the user copies a selection.
#pragma once

#include <QDialog>

#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace quorvel {

class SourceDialog : public QDialog {
    Q_OBJECT

public:
    explicit SourceDialog(QWidget* parent = nullptr);

    // The Source command: fills the three memos from the map, with the
    // hourglass while it works, and shows the dialog modally. `imageName` is
    // the picture's path as the picture layer reports it.
    void ShowSource(const MapModel& doc, std::string_view imageName);

    // Puts the map's lines into the memos, each kept up to 64 KiB (LimitText),
    // and makes the Close button the active control.
    void Fill(const MapModel& doc, std::string_view imageName);

    QTabWidget* pages = nullptr;
    QPlainTextEdit* ncsaPage = nullptr;  // NCSA
    QPlainTextEdit* cernPage = nullptr;  // CERN
    QPlainTextEdit* htmlPage = nullptr;  // HTML
    QPushButton* closeButton = nullptr;     // "C&lose"
    QPushButton* copyButton = nullptr; // "&Copy"
    QPushButton* helpButton = nullptr;
    // "The page is in windows-1252; its map is saved in that encoding.",
    // hidden for a map that is in no page.
    QLabel* encodingLabel = nullptr;

protected:
    // Esc is the Copy button's key here: it copies and the dialog stays open.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onCopy();
    void onHelp();

private:
    QPlainTextEdit* AddPage(const QString& page);
    QPlainTextEdit* VisiblePage() const;
};

// The text of a page for a list of lines: one line of the page per line, each
// kept up to 64 KiB in whole characters (LimitText) and shown as the URL
// fields show a URL.
QString SourcePageText(const std::vector<std::string>& lines);

}  // namespace quorvel
