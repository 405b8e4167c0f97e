// The one setting Quorvel keeps in the user's profile: whether choosing a tool
// shows its hint. It lives in the INI file of QSettings (user scope, organisation
// and application "Quorvel"), group "Quorvel", key "Hints", as the text "YES" or "NO".
#pragma once

#include <QString>

namespace quorvel {

// Only the exact text "NO" turns hints off; any other text ("no", "No", "",
// "YES", anything) leaves them on.
bool HintsOnForProfileText(const QString& text);
// "YES" when on, "NO" when off.
QString ProfileTextForHints(bool on);

struct HintsProfileRead {
    bool showHints = true;
    QString error;  // names the profile file and the reason; empty when it read well
};

// Read at the first activation of the main window. A missing key counts as
// "yes". A profile that cannot be read leaves hints on and says why.
HintsProfileRead ReadHintsSetting();

// Written when the main window closes. Returns an empty text on success, else a
// message that names the profile file and the reason.
QString WriteHintsSetting(bool showHints);

// The full path of the profile file, for messages and tests.
QString HintsProfilePath();

}  // namespace quorvel
