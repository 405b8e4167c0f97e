/*
 * Turns the grid settings into profile text and back, key by key. Reading starts from default
 * settings, and each helper overwrites its field only when the stored text is understood, so a
 * missing or garbled value leaves the default standing. Both directions go through the same
 * clamping, whether the values come from an edited profile or from the caller.
 */
#include "platform/grid_setting.h"

#include <charconv>
#include <string>

#include "platform/profile_file.h"

namespace quorvel {
namespace {

const std::string kGroup = "Grid";
const std::string kShown = "Shown";
const std::string kSize = "Size";
const std::string kStyle = "Style";
const std::string kSnapToGrid = "SnapToGrid";
const std::string kSnapToHotSpots = "SnapToHotSpots";

const std::string kYes = "YES";
const std::string kNo = "NO";
const std::string kLines = "LINES";
const std::string kDots = "DOTS";

// The pointer leads into the group's own map, so it must not outlive the group.
const std::string* Value(const ProfileGroupRead& group, const std::string& key) {
    const auto found = group.values.find(key);
    return found == group.values.end() ? nullptr : &found->second;
}

// Only the two words count; anything else keeps the default.
void ReadSwitch(const ProfileGroupRead& group, const std::string& key, bool& out) {
    if (const std::string* text = Value(group, key)) {
        if (*text == kYes) out = true;
        if (*text == kNo) out = false;
    }
}

void ReadSize(const ProfileGroupRead& group, int& out) {
    const std::string* text = Value(group, kSize);
    if (!text) return;
    int value = 0;
    const auto [end, problem] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole text: "16px" stops at the p, so the default stays, as it does
    // for empty or overflowing text.
    if (problem == std::errc() && end == text->data() + text->size()) out = value;
}

void ReadStyle(const ProfileGroupRead& group, GridStyle& out) {
    if (const std::string* text = Value(group, kStyle)) {
        if (*text == kLines) out = GridStyle::Lines;
        if (*text == kDots) out = GridStyle::Dots;
    }
}

const std::string& SwitchText(bool on) { return on ? kYes : kNo; }

}  // namespace

GridSettingRead ReadGridSetting() {
    const ProfileGroupRead group = ReadProfileGroup(kGroup);
    GridSettingRead result;
    // A read error does not stop the parsing below, so the caller gets settings along with the
    // message.
    result.error = group.error;
    ReadSwitch(group, kShown, result.settings.shown);
    ReadSize(group, result.settings.size);
    ReadStyle(group, result.settings.style);
    ReadSwitch(group, kSnapToGrid, result.settings.snapToGrid);
    ReadSwitch(group, kSnapToHotSpots, result.settings.snapToHotSpots);
    // ReadSize lets any int through, even -5, so limits are applied here, once the fields are
    // filled.
    result.settings = ClampedGridSettings(result.settings);
    return result;
}

QString WriteGridSetting(const GridSettings& settings) {
    const GridSettings s = ClampedGridSettings(settings);
    return WriteProfileValues({{kGroup, kShown, SwitchText(s.shown)},
                               {kGroup, kSize, std::to_string(s.size)},
                               {kGroup, kStyle, s.style == GridStyle::Dots ? kDots : kLines},
                               {kGroup, kSnapToGrid, SwitchText(s.snapToGrid)},
                               {kGroup, kSnapToHotSpots, SwitchText(s.snapToHotSpots)}});
}

}  // namespace quorvel
