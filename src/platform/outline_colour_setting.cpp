/*
 * Stores one colour as profile text; reading accepts only the form that writing produces and
 * otherwise keeps the caller's fallback.
 */
#include "platform/outline_colour_setting.h"

#include <QRegularExpression>
#include <string>

#include "platform/profile_file.h"

namespace quorvel {
namespace {

const std::string kGroup = "View";
const std::string kOutlineColour = "OutlineColour";

// Only the written form counts: "#" and six hexadecimal digits.
bool IsColourText(const QString& text) {
    // QColor would also take names such as "red" and the short "#f00"; this check keeps them out.
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return form.match(text).hasMatch();
}

}  // namespace

OutlineColourRead ReadOutlineColourSetting(const QColor& fallback) {
    const ProfileGroupRead group = ReadProfileGroup(kGroup);
    // Both returns carry the group's error, even beside a usable colour.
    OutlineColourRead result{fallback, group.error};
    const auto found = group.values.find(kOutlineColour);
    if (found == group.values.end()) return result;
    const QString text = QString::fromStdString(found->second);
    if (IsColourText(text)) result.colour = QColor(text);
    return result;
}

QString WriteOutlineColourSetting(const QColor& colour) {
    // HexRgb drops alpha: half-transparent red is stored as "#ff0000" and reads back opaque.
    return WriteProfileValues({{kGroup, kOutlineColour, colour.toRgb().name(QColor::HexRgb).toStdString()}});
}

}  // namespace quorvel
