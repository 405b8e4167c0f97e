/*
 * Reads and writes the user's INI profile by two routes. QSettings access goes through
 * OpenProfile, and ProfileProblem then turns its bare status into a message by examining the file
 * and its folder. WriteProfileValues and ReadProfileGroup work on the file's text at
 * ProfileFileName instead, without a QSettings object. Both routes report trouble through the same
 * Failure sentences, and an empty string means success.
 */
#include "platform/profile_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "storage/file_rewrite.h"
#include "platform/profile_text.h"

namespace quorvel {
namespace {

// QSettings reports only a status; the file itself tells the likely cause.
QString StatusReason(const QSettings& profile) {
    if (profile.status() == QSettings::FormatError)
        return QCoreApplication::translate("ProfileFile", "it is not a valid settings file");
    // Checked from the file outwards to its folder, so the most specific cause wins. The disk is
    // examined now, after the failed access, which is why a general answer remains at the end.
    const QFileInfo file(profile.fileName());
    if (file.isDir()) return QCoreApplication::translate("ProfileFile", "a folder stands in its place");
    if (file.exists() && !file.isWritable()) return QCoreApplication::translate("ProfileFile", "permission denied");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("ProfileFile", "its folder %1 cannot be created")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QCoreApplication::translate("ProfileFile", "its folder %1 is not writable")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QCoreApplication::translate("ProfileFile", "access denied");
}

// `done` is "read" or "written"; each is a whole sentence to translate.
QString Failure(const QString& path, const QString& done, const QString& reason) {
    const QString pattern =
        done == QLatin1String("read")
            ? QCoreApplication::translate("ProfileFile", "The settings file %1 cannot be read: %2.")
            : QCoreApplication::translate("ProfileFile", "The settings file %1 cannot be written: %2.");
    // Both texts go in with one call: chained calls would let a "%2" inside the path be taken for
    // the place of the reason.
    return pattern.arg(QDir::toNativeSeparators(path), reason);
}

// The result is a view into the same characters, valid only as long as they are. Stripping "\r"
// lets files with CRLF line ends read like those with LF.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

QString ProfileFileName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) folder = QDir::currentPath();
    // Must stay in step with the organisation and application names in OpenProfile, or the two
    // routes would use different files.
    return folder + QStringLiteral("/Quorvel/Quorvel.ini");
}

std::unique_ptr<QSettings> OpenProfile() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"),
                                       QStringLiteral("Quorvel"));
}

QString ProfileProblem(const QSettings& profile, const QString& done) {
    if (profile.status() == QSettings::NoError) return QString();
    return Failure(profile.fileName(), done, StatusReason(profile));
}

QString WriteProfileValues(const std::vector<ProfileValue>& values) {
    const QString path = ProfileFileName();
    const QString done = QStringLiteral("written");
    if (QFileInfo(path).isDir())
        return Failure(path, done, QCoreApplication::translate("ProfileFile", "a folder stands in its place"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Failure(path, done,
                       QCoreApplication::translate("ProfileFile", "its folder %1 cannot be created")
                           .arg(QDir::toNativeSeparators(folder)));

    FileRewrite rewrite(QFile::encodeName(path).toStdString());
    FileResult step = rewrite.Open();
    // A profile that does not exist yet has nothing to read; the values then start its text.
    if (step.ok && rewrite.Exists()) step = rewrite.Read();
    if (step.ok) {
        std::string text = rewrite.Bytes();
        // Each pass edits the result of the one before, so all values reach the file in a single
        // replacement.
        for (const ProfileValue& v : values) text = ProfileWithValue(text, v.group, v.key, v.value);
        step = rewrite.Replace({text});
    }
    if (step.ok) return QString();
    return Failure(path, done, QString::fromStdString(step.reason.empty() ? step.message : step.reason));
}

// Lines "key=value" between the group's header and the next header; comments
// and other lines are passed over. A key given twice keeps its first value, as
// QSettings reads it.
ProfileGroupRead ReadProfileGroup(const std::string& group) {
    ProfileGroupRead result;
    const QString path = ProfileFileName();
    if (!QFileInfo::exists(path)) return result;
    if (QFileInfo(path).isDir()) {
        result.error = Failure(path, QStringLiteral("read"),
                               QCoreApplication::translate("ProfileFile", "a folder stands in its place"));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = Failure(path, QStringLiteral("read"), file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::string header = "[" + group + "]";
    bool inGroup = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; `start` then passes the size
        // and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.front() == '[') {
            // Any other header closes the group. The match is exact, letter case included.
            inGroup = line == header;
            continue;
        }
        const std::size_t equals = line.find('=');
        // An empty line has no '=', so it is skipped before front() could be called on it.
        if (!inGroup || equals == std::string_view::npos || line.front() == ';' || line.front() == '#') continue;
        // The first '=' splits the line: "a = b=c" gives key "a" and value "b=c". Copies are
        // stored because `bytes` ends with this function.
        result.values.emplace(std::string(Trimmed(line.substr(0, equals))), std::string(Trimmed(line.substr(equals + 1))));
    }
    return result;
}

}  // namespace quorvel
