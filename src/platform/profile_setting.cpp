#include "platform/profile_setting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

#include "mapfiles/file_rewrite.h"
#include "platform/profile_text.h"

namespace quorvel {
namespace {

const QString kGroup = QStringLiteral("Quorvel");
const QString kKey = QStringLiteral("Hints");
const QString kOff = QStringLiteral("NO");
const QString kOn = QStringLiteral("YES");

std::unique_ptr<QSettings> OpenProfile() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"),
                                       QStringLiteral("Quorvel"));
}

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

bool HintsOnForProfileText(const QString& text) { return text != kOff; }

QString ProfileTextForHints(bool on) { return on ? kOn : kOff; }

namespace {

// Where QSettings keeps the profile on this system (user scope, INI format),
// found without opening it: an opened profile stays in QSettings' cache, which
// would not notice a rewrite within the same millisecond that keeps the size.
QString ProfileFileName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) folder = QDir::currentPath();
    return folder + QStringLiteral("/Quorvel/Quorvel.ini");
}

}  // namespace

QString HintsProfilePath() { return QDir::toNativeSeparators(ProfileFileName()); }

HintsProfileRead ReadHintsSetting() {
    const auto profile = OpenProfile();
    HintsProfileRead result;
    // A value holding commas reads as a list; its text is then not "NO" either.
    const QString text = profile->value(kGroup + '/' + kKey, QStringLiteral("yes")).toString();
    result.showHints = HintsOnForProfileText(text);
    if (profile->status() != QSettings::NoError)
        result.error = QStringLiteral("The settings file %1 cannot be read: %2.")
                           .arg(QDir::toNativeSeparators(profile->fileName()), StatusReason(*profile));
    return result;
}

// QSettings would write the file through a buffer whose failure at the flush
// it never sees, so that a full disk could leave the profile empty. The one
// line is set in the file's own text instead and the file replaced through the
// checked replacement of the file layer.
QString WriteHintsSetting(bool showHints) {
    const QString path = ProfileFileName();
    const auto failure = [&path](const QString& reason) {
        return QStringLiteral("The settings file %1 cannot be written: %2.").arg(QDir::toNativeSeparators(path), reason);
    };
    if (QFileInfo(path).isDir()) return failure(QStringLiteral("a folder stands in its place"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("its folder %1 cannot be created").arg(QDir::toNativeSeparators(folder)));

    FileRewrite rewrite(QFile::encodeName(path).toStdString());
    FileResult step = rewrite.Open();
    if (step.ok && rewrite.Exists()) step = rewrite.Read();
    if (step.ok) {
        const std::string text = ProfileWithValue(rewrite.Bytes(), kGroup.toStdString(), kKey.toStdString(),
                                                  ProfileTextForHints(showHints).toStdString());
        step = rewrite.Replace({text});
    }
    if (step.ok) return QString();
    return failure(QString::fromStdString(step.reason.empty() ? step.message : step.reason));
}

}  // namespace quorvel
