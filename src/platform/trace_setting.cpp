/*
 * Carries the trace options between the profile's group and TraceSettings: a stored number
 * replaces the default it belongs to, and both reading and writing pass the settings through
 * ClampedTraceSettings.
 */
#include "platform/trace_setting.h"

#include <charconv>
#include <string>

#include "platform/profile_file.h"

namespace quorvel {
namespace {

const std::string kGroup = "Trace";
const std::string kTolerance = "Tolerance";
const std::string kSimplify = "Simplify";

// A value of the group, when it is all a number.
template <class Number>
void ReadNumber(const ProfileGroupRead& group, const std::string& key, Number& out) {
    const auto found = group.values.find(key);
    if (found == group.values.end()) return;
    const std::string& text = found->second;
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse: "12" is taken, while "12px" stops at the p and leaves `out` as it
    // was.
    if (problem == std::errc() && end == text.data() + text.size()) out = value;
}

}  // namespace

TraceSettingRead ReadTraceSetting() {
    const ProfileGroupRead group = ReadProfileGroup(kGroup);
    TraceSettingRead result;
    result.error = group.error;
    ReadNumber(group, kTolerance, result.settings.tolerance);
    ReadNumber(group, kSimplify, result.settings.simplify);
    result.settings = ClampedTraceSettings(result.settings);
    return result;
}

QString WriteTraceSetting(const TraceSettings& settings) {
    const TraceSettings s = ClampedTraceSettings(settings);
    // QString::number writes a decimal point whatever the locale, as from_chars expects; six
    // significant digits are kept.
    return WriteProfileValues({{kGroup, kTolerance, std::to_string(s.tolerance)},
                               {kGroup, kSimplify, QString::number(s.simplify, 'g', 6).toStdString()}});
}

}  // namespace quorvel
