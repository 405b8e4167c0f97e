// The two messages about urls.lst that the main window shows.
#pragma once

#include <QString>

class QWidget;

namespace quorvel {

// At the first activation, when urls.lst exists but cannot be read: an error box.
void ReportUrlListReadError(QWidget* parent, const QString& error);

// When the window closes and the list cannot be written: a warning with Yes and
// No. True (Yes) lets the program close without the list; No keeps it open so
// the list is not lost.
bool ConfirmCloseWithoutUrlList(QWidget* parent, const QString& error);

}  // namespace quorvel
