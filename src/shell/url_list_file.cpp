/*
 * Moves the URL list between disk and memory and words failures as sentences ready to be shown. A
 * load stores the absolute path in path_ and parses the bytes read from there; Save serializes the
 * entries back to that same path, so a load has to come first. The error texts are built here,
 * while the replacement on disk is left to ReplaceFileContent.
 */
#include "shell/url_list_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "mapfiles/atomic_file.h"

namespace quorvel {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString ReadError(const QString& path, const QString& reason) {
    // Both values go into one arg call, because with chained calls a %2 inside the path would be
    // taken for a marker.
    return QStringLiteral("The URL list %1 cannot be read: %2. The list starts empty.").arg(Shown(path), reason);
}

QString WriteError(const QString& path, const QString& reason) {
    return QStringLiteral("The URL list %1 cannot be written: %2.").arg(Shown(path), reason);
}

}  // namespace

UrlListRead ReadUrlListFile(const QString& path) {
    UrlListRead result;
    const QFileInfo info(path);
    // Set ahead of the checks that can fail: existed without an error means read, existed with an
    // error means unreadable.
    result.existed = info.exists();
    if (!result.existed) return result;
    if (info.isDir()) {
        result.error = ReadError(path, QStringLiteral("it is a folder"));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = ReadError(path, file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll does not report a failure itself; unchecked, a half-read list would pass for a
    // complete one.
    if (file.error() != QFileDevice::NoError) {
        result.error = ReadError(path, file.errorString());
        return result;
    }
    result.entries = ParseUrlList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return result;
}

QString WriteUrlListFile(const QString& path, const UrlList& entries) {
    if (QFileInfo(path).isDir()) return WriteError(path, QStringLiteral("a folder stands in its place"));
    const std::string text = SerializeUrlList(entries);
    const FileResult written = ReplaceFileContent(QFile::encodeName(path).toStdString(), {text});
    if (written.ok) return QString();
    return WriteError(path, QString::fromStdString(written.reason.empty() ? written.message : written.reason));
}

UrlListRead UrlListStore::LoadFromCurrentDirectory() {
    return Load(QDir::current().absoluteFilePath(QString::fromLatin1(kUrlListFileName)));
}

UrlListRead UrlListStore::Load(const QString& path) {
    // A relative path would follow later changes of the current directory.
    path_ = QFileInfo(path).absoluteFilePath();
    return ReadUrlListFile(path_);
}

QString UrlListStore::Save(const UrlList& entries) const {
    if (path_.isEmpty())
        return WriteError(QString::fromLatin1(kUrlListFileName), QStringLiteral("its folder was never fixed"));
    return WriteUrlListFile(path_, entries);
}

}  // namespace quorvel
