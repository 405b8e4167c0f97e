#include "shell/url_list_file.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "mapfiles/atomic_file.h"

namespace quorvel {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString ReadError(const QString& path, const QString& reason) {
    return QCoreApplication::translate("UrlListFile", "The URL list %1 cannot be read: %2. The list starts empty.")
        .arg(Shown(path), reason);
}

QString WriteError(const QString& path, const QString& reason) {
    return QCoreApplication::translate("UrlListFile", "The URL list %1 cannot be written: %2.").arg(Shown(path), reason);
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
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = ReadError(path, file.errorString());
        return result;
    }
    result.entries = ParseUrlList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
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
    if (QFileInfo::exists(path) || !QFileInfo::exists(old) || QFileInfo(old).absoluteFilePath() == path)
        return Load(path);
    path_ = QFileInfo(path).absoluteFilePath();
    takenOverFrom_ = old;
    UrlListRead read = ReadUrlListFile(old);
    // Nothing of the old list is lost by this: it is written to the new place
    // at the next save, which a list that exists always gets.
    read.existed = false;
    return read;
}

UrlListRead UrlListStore::Load(const QString& path) {
    path_ = QFileInfo(path).absoluteFilePath();
    return ReadUrlListFile(path_);
}

QString UrlListStore::Save(const UrlList& entries) const {
    if (path_.isEmpty())
        return WriteError(QString::fromLatin1(kUrlListFileName), QCoreApplication::translate("UrlListFile", "its folder was never fixed"));
    const QFileInfo file(path_);
    if (entries.empty() && !file.exists() && takenOverFrom_.isEmpty()) return QString();
    if (!QDir().mkpath(file.absolutePath()))
        return WriteError(path_, QCoreApplication::translate("UrlListFile", "its folder %1 cannot be made").arg(Shown(file.absolutePath())));
    return WriteUrlListFile(path_, entries);
}

}  // namespace quorvel
