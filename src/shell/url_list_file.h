// urls.lst on disk: reading it at the first activation of the main window and
// writing it back, replaced atomically, when the window closes. Qt Core only.
#pragma once

#include <QString>

#include "shell/url_list_format.h"

namespace quorvel {

inline constexpr const char* kUrlListFileName = "urls.lst";

struct UrlListRead {
    UrlList entries;  // empty when the file is missing or cannot be read
    bool existed = false;
    // More than a URL list may hold (kMaxUrlListBytes, kMaxUrlListLines): not
    // read, and left as it is.
    bool tooLarge = false;
    QString error;    // names the file and the reason; empty when all went well
    bool ok() const { return error.isEmpty(); }
};

// A missing file is no error: the list simply starts empty.
UrlListRead ReadUrlListFile(const QString& path);

// Creates or replaces the file as a whole. Empty text on success, else a
// message naming the file and the reason (the old file is then untouched).
QString WriteUrlListFile(const QString& path, const UrlList& entries);

// Where the URL list lives: $XDG_DATA_HOME/Quorvel/urls.lst (by default
// ~/.local/share/Quorvel/urls.lst), the same file whatever folder the editor
// was started from.
QString DataFolderUrlListPath();

// The URL list of the whole run. The main window calls LoadFromDataFolder()
// once at its first activation and Save() when it closes; the path stays fixed
// in between.
class UrlListStore {
public:
    // Reads the list from its place in the data folder. When there is none
    // yet, a urls.lst in `oldFolder` (the folder the editor used to keep it
    // in: the current one at the first activation) is read instead and taken
    // over: the next save writes it to the data folder, and from then on that
    // one is read. The old file itself is left as it is.
    UrlListRead LoadFromDataFolder(const QString& oldFolder);
    // The same with the list's full path given; fixes that path.
    UrlListRead Load(const QString& path);
    // Writes to the fixed path, making its folder when needed; refuses (with
    // a message) before any Load. An empty list where no file is yet creates
    // no file. A file too large to read is never replaced: an empty list
    // leaves it without a word, any other is refused with a message.
    QString Save(const UrlList& entries) const;

    const QString& UrlListPath() const { return path_; }
    // The file the list was taken over from at the last load; empty if none.
    const QString& TakenOverFrom() const { return takenOverFrom_; }

private:
    QString path_;
    QString takenOverFrom_;
    bool leaveAlone_ = false;
};

}  // namespace quorvel
