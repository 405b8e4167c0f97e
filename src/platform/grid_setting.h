// The grid and snapping as the profile keeps them: group "Grid", keys "Shown",
// "SnapToGrid" and "SnapToHotSpots" ("YES" or "NO"), "Size" (picture pixels, a
// whole number) and "Style" ("LINES" or "DOTS").
#pragma once

#include <QString>

#include "editing/grid_settings.h"

namespace quorvel {

struct GridSettingRead {
    GridSettings settings;  // the defaults for what is missing or not understood
    QString error;          // names the profile file and the reason; empty when it read well
};

GridSettingRead ReadGridSetting();

// Empty on success, else a message that names the profile file and the reason.
QString WriteGridSetting(const GridSettings& settings);

}  // namespace quorvel
