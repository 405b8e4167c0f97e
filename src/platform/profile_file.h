// The user's profile file, shared by what the editor keeps there: the hints
// setting, the recent maps and the window's layout. It is the INI file that
// QSettings keeps in user scope for organisation and application "Quorvel".
//
// Values are written into the file's own text, every other byte kept, and the
// file replaced through the checked replacement of the file layer (QSettings
// would rewrite the whole file and not see a failure of its last write).
// Groups written so are read back from the file's text too: an opened
// QSettings keeps the file in a cache that a rewrite within the same
// millisecond keeping the size goes unnoticed by.
#pragma once

#include <QSettings>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

// Where the profile is, found without opening it.
QString ProfileFileName();

std::unique_ptr<QSettings> OpenProfile();
// Empty when the profile's last access went well; otherwise a message naming
// the profile file and the likely reason, "The settings file ... cannot be
// <done>: ...".
QString ProfileProblem(const QSettings& profile, const QString& done);

// One key of a group and its value; none of the three may need INI escaping.
struct ProfileValue {
    std::string group;
    std::string key;
    std::string value;
};
// Sets the values in the profile in one replacement of the file. Empty on
// success, else a message naming the profile file and the reason.
QString WriteProfileValues(const std::vector<ProfileValue>& values);

struct ProfileGroupRead {
    std::map<std::string, std::string> values;  // key to value, as the file's text holds them
    QString error;  // names the profile file and the reason; empty when it read well
};
// The keys of the group [`group`]. A profile that does not exist has none.
ProfileGroupRead ReadProfileGroup(const std::string& group);

}  // namespace quorvel
