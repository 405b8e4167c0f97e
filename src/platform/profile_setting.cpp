#include "platform/profile_setting.h"

#include <QDir>

#include "platform/profile_file.h"

namespace quorvel {
namespace {

const QString kGroup = QStringLiteral("Quorvel");
const QString kKey = QStringLiteral("Hints");
const QString kOff = QStringLiteral("NO");
const QString kOn = QStringLiteral("YES");

}  // namespace

bool HintsOnForProfileText(const QString& text) { return text != kOff; }

QString ProfileTextForHints(bool on) { return on ? kOn : kOff; }

QString HintsProfilePath() { return QDir::toNativeSeparators(ProfileFileName()); }

HintsProfileRead ReadHintsSetting() {
    const auto profile = OpenProfile();
    HintsProfileRead result;
    // A value holding commas reads as a list; its text is then not "NO" either.
    const QString text = profile->value(kGroup + '/' + kKey, QStringLiteral("yes")).toString();
    result.showHints = HintsOnForProfileText(text);
    result.error = ProfileProblem(*profile, QStringLiteral("read"));
    return result;
}

// QSettings would write the file through a buffer whose failure at the flush
// it never sees, so that a full disk could leave the profile empty. The one
// line is set in the file's own text instead and the file replaced through the
// checked replacement of the file layer.
QString WriteHintsSetting(bool showHints) {
    return WriteProfileValues({{kGroup.toStdString(), kKey.toStdString(), ProfileTextForHints(showHints).toStdString()}});
}

}  // namespace quorvel
