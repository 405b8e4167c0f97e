// UrlListCommands, the URL List: the two buttons beside the URL fields pick a
// URL from the list, and the list is read from urls.lst at the first
// activation and written back when the window closes. The URL List dialog is
// made when a button first needs it; until then the list read waits here.
#pragma once

#include <QObject>

#include "shell/url_list_file.h"

class QLineEdit;
class QWidget;

namespace quorvel {

class UrlListDialog;
struct MainWindowControls;

class UrlListCommands : public QObject {
    Q_OBJECT
public:
    // `window` is the dialog's parent and the parent of its messages.
    UrlListCommands(QWidget* window, const MainWindowControls& controls);

    UrlListDialog* urlListDialog();
    // The file the list is read from and written to.
    const UrlListStore& UrlListFile() const { return urlList_; }
    void onPickDefaultUrl();
    void onPickHotSpotUrl();
    void LoadUrlList();
    // Writes the URL list at the end; false keeps the window open.
    bool SaveUrlList();

private:
    // The URL list as it stands: the dialog's once it is made.
    UrlList UrlEntries() const;

    QWidget* window_;
    QLineEdit* defaultUrlField_;
    QLineEdit* hotSpotUrlField_;
    UrlListDialog* urlListDialog_ = nullptr;
    UrlListStore urlList_;
    // The list read from urls.lst, until the URL List dialog is made and takes it.
    UrlList urlEntries_;
};

}  // namespace quorvel
