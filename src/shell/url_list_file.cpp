/*
 * Turns a urls.lst on disk into a list of entries and back, and settles which path a run uses.
 * Failures are returned as translated text ready to be shown, and an empty text means success. A
 * load stores the path in the store, together with what was found there, and a later save decides
 * from that whether to write, stay silent or refuse. The size and line limits are checked before
 * parsing, so an oversized file yields no entries at all.
 */
#include "shell/url_list_file.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "storage/atomic_file.h"

namespace quorvel {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Both values go into one arg call, which fills the places in a single pass, so a path that itself
// contains %1 or %2 is shown unchanged.
QString ReadError(const QString& path, const QString& reason) {
    return QCoreApplication::translate("UrlListFile", "The URL list %1 cannot be read: %2. The list starts empty.")
        .arg(Shown(path), reason);
}

QString WriteError(const QString& path, const QString& reason) {
    return QCoreApplication::translate("UrlListFile", "The URL list %1 cannot be written: %2.").arg(Shown(path), reason);
}

QString TooLargeError(const QString& path, const QString& reason) {
    return ReadError(path, QCoreApplication::translate("UrlListFile", "%1; the file is left as it is").arg(reason));
}

// Mebibytes, rounded up, as the message gives a file's size.
qint64 Mebibytes(qint64 bytes) { return (bytes + (1 << 20) - 1) >> 20; }

// Rounding up keeps the message sensible just over the limit: 16777217 bytes is shown as 17 MiB
// against 16 MiB, where rounding down would give 16 against 16.
QString SizeReason(qint64 bytes) {
    return QCoreApplication::translate("UrlListFile", "it is %1 MiB, more than the %2 MiB a URL list may hold")
        .arg(Mebibytes(bytes))
        .arg(Mebibytes(qint64(kMaxUrlListBytes)));
}

}  // namespace

UrlListRead ReadUrlListFile(const QString& path) {
    UrlListRead result;
    const QFileInfo info(path);
    result.existed = info.exists();
    if (!result.existed) return result;
    if (info.isDir()) {
        result.error = ReadError(path, QCoreApplication::translate("UrlListFile", "it is a folder"));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = ReadError(path, file.errorString());
        return result;
    }
    // The size is checked before anything is read, and no more than one byte
    // past the limit is read from a file that grows meanwhile.
    if (info.size() > qint64(kMaxUrlListBytes)) {
        result.tooLarge = true;
        result.error = TooLargeError(path, SizeReason(info.size()));
        return result;
    }
    const QByteArray bytes = file.read(qint64(kMaxUrlListBytes) + 1);
    // A failed read can also return an empty array, so only the error state tells it from an empty
    // file.
    if (file.error() != QFileDevice::NoError) {
        result.error = ReadError(path, file.errorString());
        return result;
    }
    // The view borrows from bytes, which must outlive it; the parsed entries are strings of their
    // own.
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::optional<QString> tooLarge;
    // Catches a file that grew after its size was taken. The lines are counted only when the size
    // fits: 100000 pass, 100001 do not.
    if (text.size() > kMaxUrlListBytes) tooLarge = SizeReason(qint64(text.size()));
    else if (const auto lines = UrlListLineProblem(text)) tooLarge = QString::fromStdString(*lines);
    if (tooLarge) {
        result.tooLarge = true;
        result.error = TooLargeError(path, *tooLarge);
        return result;
    }
    result.entries = ParseUrlList(text);
    return result;
}

QString WriteUrlListFile(const QString& path, const UrlList& entries) {
    if (QFileInfo(path).isDir()) return WriteError(path, QCoreApplication::translate("UrlListFile", "a folder stands in its place"));
    const std::string text = SerializeUrlList(entries);
    const FileResult written = ReplaceFileContent(QFile::encodeName(path).toStdString(), {text});
    if (written.ok) return QString();
    return WriteError(path, QString::fromStdString(written.reason.empty() ? written.message : written.reason));
}

QString DataFolderUrlListPath() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("Quorvel/") + QString::fromLatin1(kUrlListFileName));
}

UrlListRead UrlListStore::LoadFromDataFolder(const QString& oldFolder) {
    const QString path = DataFolderUrlListPath();
    const QString old = QDir(oldFolder).absoluteFilePath(QString::fromLatin1(kUrlListFileName));
    takenOverFrom_.clear();
    leaveAlone_ = false;
    // The old folder counts only while the data folder has no list, so a list saved there is never
    // displaced by an older one.
    if (QFileInfo::exists(path) || !QFileInfo::exists(old) || QFileInfo(old).absoluteFilePath() == path)
        return Load(path);
    // The path is fixed to the new place although the entries come from the old one; this is what
    // moves the list at the next save.
    path_ = QFileInfo(path).absoluteFilePath();
    UrlListRead read = ReadUrlListFile(old);
    // An old list too large to read (one planted in a downloaded site's
    // folder, say) is not taken over: the list starts empty in the data folder.
    if (!read.tooLarge) takenOverFrom_ = old;
    // Nothing of the old list is lost by this: it is written to the new place
    // at the next save, which a list that exists always gets.
    read.existed = false;
    return read;
}

UrlListRead UrlListStore::Load(const QString& path) {
    // Made absolute so that a later change of the current directory cannot send the save
    // elsewhere.
    path_ = QFileInfo(path).absoluteFilePath();
    UrlListRead read = ReadUrlListFile(path_);
    leaveAlone_ = read.tooLarge;
    return read;
}

QString UrlListStore::Save(const UrlList& entries) const {
    if (path_.isEmpty())
        return WriteError(QString::fromLatin1(kUrlListFileName), QCoreApplication::translate("UrlListFile", "its folder was never fixed"));
    if (leaveAlone_) {
        if (entries.empty()) return QString();
        return WriteError(path_, QCoreApplication::translate("UrlListFile", "it was too large to read at the start and is left as "
                                                                   "it is, so the URLs added in this run are not kept"));
    }
    const QFileInfo file(path_);
    // After a takeover even an empty list is written: if the user removed every entry and no file
    // were made, the next run would find the old list and bring them back.
    if (entries.empty() && !file.exists() && takenOverFrom_.isEmpty()) return QString();
    if (!QDir().mkpath(file.absolutePath()))
        return WriteError(path_, QCoreApplication::translate("UrlListFile", "its folder %1 cannot be made").arg(Shown(file.absolutePath())));
    return WriteUrlListFile(path_, entries);
}

}  // namespace quorvel
