#include "platform/profile_setting.h"

#include "platform/profile_file.h"

#include <QDir>

namespace quorvel {
namespace {

const QString kGroup = QStringLiteral("Quorvel");
const QString kKey = QStringLiteral("Hints");
const QString kOff = QStringLiteral("NO");
const QString kOn = QStringLiteral("YES");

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
    result.error = ProfileProblem(*profile, QStringLiteral("read"));
    return result;
}

QString WriteHintsSetting(bool showHints) {
    const auto profile = OpenProfile();
    profile->setValue(kGroup + '/' + kKey, ProfileTextForHints(showHints));
    profile->sync();
    return ProfileProblem(*profile, QStringLiteral("written"));
}

}  // namespace quorvel
