// The user's profile file, shared by what the editor keeps there: the hints
// setting, the recent maps and the window's layout. It is the INI file of
// QSettings in user scope, organisation and application "Quorvel".
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace quorvel {

std::unique_ptr<QSettings> OpenProfile();

// Empty when the profile's last access went well; otherwise a message naming
// the profile file and the likely reason, "The settings file ... cannot be
// <done>: ...".
QString ProfileProblem(const QSettings& profile, const QString& done);

}  // namespace quorvel
