#include "platform/profile_file.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel {
namespace {

// QSettings reports only a status; the file itself tells the likely cause.
QString StatusReason(const QSettings& profile) {
    if (profile.status() == QSettings::FormatError) return QStringLiteral("it is not a valid settings file");
    const QFileInfo file(profile.fileName());
    if (file.isDir()) return QStringLiteral("a folder stands in its place");
    if (file.exists() && !file.isWritable()) return QStringLiteral("permission denied");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir()) return QStringLiteral("its folder %1 cannot be created").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable()) return QStringLiteral("its folder %1 is not writable").arg(QDir::toNativeSeparators(folder.filePath()));
    return QStringLiteral("access denied");
}

}  // namespace

std::unique_ptr<QSettings> OpenProfile() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"),
                                       QStringLiteral("Quorvel"));
}

QString ProfileProblem(const QSettings& profile, const QString& done) {
    if (profile.status() == QSettings::NoError) return QString();
    return QStringLiteral("The settings file %1 cannot be %2: %3.")
        .arg(QDir::toNativeSeparators(profile.fileName()), done, StatusReason(profile));
}

}  // namespace quorvel
