// The colour of the HotSpots' outlines as the profile keeps it: group "View",
// key "OutlineColour", the colour as "#rrggbb".
#pragma once

#include <QColor>
#include <QString>

namespace quorvel {

struct OutlineColourRead {
    QColor colour;   // `fallback` when missing or no "#rrggbb"
    QString error;   // names the profile file and the reason; empty when it read well
};

OutlineColourRead ReadOutlineColourSetting(const QColor& fallback);

// Empty on success, else a message that names the profile file and the reason.
QString WriteOutlineColourSetting(const QColor& colour);

}  // namespace quorvel
