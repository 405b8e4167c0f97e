#include "platform/profile_setting.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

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

QString HintsProfilePath() { return QDir::toNativeSeparators(OpenProfile()->fileName()); }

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

QString WriteHintsSetting(bool showHints) {
    const auto profile = OpenProfile();
    profile->setValue(kGroup + '/' + kKey, ProfileTextForHints(showHints));
    profile->sync();
    if (profile->status() == QSettings::NoError) return QString();
    return QStringLiteral("The settings file %1 cannot be written: %2.")
        .arg(QDir::toNativeSeparators(profile->fileName()), StatusReason(*profile));
}

}  // namespace quorvel
