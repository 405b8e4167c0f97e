#include "mapfiles/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <QString>

namespace quorvel {

namespace {

std::string Reason(const QFileDevice& file) { return file.errorString().toStdString(); }

FileResult WriteFailure(const std::string& fileName, const std::string& reason) {
    return FileResult::Failure("Cannot write \"" + fileName + "\": " + reason);
}

// Qt gives the new file the target's permissions with write access for the
// owner added, and leaves it owned by whoever saves. Put back exactly what the
// target had, so that a read-only page stays read-only and a page of another
// owner or group stays theirs. The owner comes first: changing it clears the
// set-user-ID and set-group-ID bits.
void KeepAttributesOf(const struct stat& target, int newFile) {
    bool ownerKept = true;
    struct stat now {};
    if (::fstat(newFile, &now) == 0 && (now.st_uid != target.st_uid || now.st_gid != target.st_gid)) {
        // Only possible with the rights to do so; the content matters more than
        // the owner, so a refusal does not stop the save.
        ownerKept = ::fchown(newFile, target.st_uid, target.st_gid) == 0;
    }
    // Set-ID bits on a file that now belongs to someone else are not carried over.
    ::fchmod(newFile, target.st_mode & (ownerKept ? 07777 : 0777));
}

}  // namespace

FileResult ReplaceFileContent(const std::string& fileName, const std::vector<std::string_view>& pieces) {
    struct stat target {};
    const bool targetExists = ::stat(fileName.c_str(), &target) == 0;

    // A device or a FIFO would be swapped for a plain file, which is never what
    // the user meant; directories are refused by the save itself.
    if (targetExists && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) {
        return WriteFailure(fileName, "not a regular file");
    }

    QSaveFile file(QString::fromStdString(fileName));
    // Writing straight into the target would not be atomic; never fall back to it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return WriteFailure(fileName, Reason(file));

    for (std::string_view piece : pieces) {
        const auto size = static_cast<qint64>(piece.size());
        if (size > 0 && file.write(piece.data(), size) != size) {
            const std::string reason = Reason(file);
            file.cancelWriting();
            return WriteFailure(fileName, reason);
        }
    }
    if (targetExists) KeepAttributesOf(target, file.handle());
    if (!file.commit()) return WriteFailure(fileName, Reason(file));
    return FileResult::Success();
}

std::string LinesText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace quorvel
