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

// Where the URL list lives for the whole run. The main window calls
// LoadFromCurrentDirectory() once at its first activation (after the start-up
// Open Image dialog, which leaves the current directory at the picture's
// folder) and Save() when it closes; the path stays fixed in between, whatever
// the current directory does.
class UrlListStore {
public:
    UrlListRead LoadFromCurrentDirectory();
    // The same with the file's full path given; fixes that path.
    UrlListRead Load(const QString& path);
    // Writes to the fixed path; refuses (with a message) before any Load. A
    // file too large to read is never replaced: an empty list leaves it
    // without a word, any other is refused with a message.
    QString Save(const UrlList& entries) const;

    const QString& UrlListPath() const { return path_; }

private:
    QString path_;
    bool leaveAlone_ = false;
};

}  // namespace quorvel
