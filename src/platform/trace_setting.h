// The Trace tool's options as the profile keeps them: group "Trace", keys
// "Tolerance" (a whole number) and "Simplify" (pixels, a decimal number).
#pragma once

#include <QString>

#include "editing/region_tracing.h"

namespace quorvel {

struct TraceSettingRead {
    TraceSettings settings;  // the defaults for what is missing or no number
    QString error;           // names the profile file and the reason; empty when it read well
};

TraceSettingRead ReadTraceSetting();

// Empty on success, else a message that names the profile file and the reason.
QString WriteTraceSetting(const TraceSettings& settings);

}  // namespace quorvel
