#include "platform/recent_maps.h"

#include <QUrl>
#include <algorithm>

#include "platform/profile_file.h"

namespace quorvel {
namespace {

// The group [RecentMaps] holds "count" and, for entry n from 1, "mapFile<n>",
// "mapName<n>" and "picture<n>"; texts are percent-encoded (UTF-8), so that no
// value needs INI escaping. The group [Window] holds "geometry" and "state"
// in base64 and "zoom" as a number.
const std::string kRecentGroup = "RecentMaps";
const std::string kWindowGroup = "Window";

// "C:\a b.map" becomes "C%3A%5Ca%20b.map".
std::string Encoded(const QString& text) { return QUrl::toPercentEncoding(text).toStdString(); }

QString Decoded(const std::map<std::string, std::string>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? QString() : QUrl::fromPercentEncoding(QByteArray::fromStdString(found->second));
}

// The URL alphabet has '-' and '_' in place of '+' and '/', and no '=' is added at the end: the
// bytes FB FF give "-_8".
std::string EncodedBytes(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

QByteArray DecodedBytes(const std::map<std::string, std::string>& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return QByteArray::fromBase64(QByteArray::fromStdString(found->second), QByteArray::Base64UrlEncoding);
}

std::string Numbered(const char* key, std::size_t n) { return key + std::to_string(n); }

}  // namespace

std::vector<RecentMap> WithRecentMap(std::vector<RecentMap> list, const RecentMap& entry) {
    std::erase_if(list, [&](const RecentMap& old) { return old.mapFile == entry.mapFile; });
    list.insert(list.begin(), entry);
    if (list.size() > kMaxRecentMaps) list.resize(kMaxRecentMaps);
    return list;
}

RecentMapsRead ReadRecentMaps() {
    const ProfileGroupRead group = ReadProfileGroup(kRecentGroup);
    RecentMapsRead result;
    result.error = group.error;
    const auto count = group.values.find("count");
    const qlonglong stated = count == group.values.end() ? 0 : QString::fromStdString(count->second).toLongLong();
    // Every entry takes at least one key of the group, so the group cannot
    // hold more entries than keys, whatever the count says.
    const std::size_t entries = std::min(static_cast<std::size_t>(std::max<qlonglong>(stated, 0)), group.values.size());
    for (std::size_t i = 1; i <= entries && result.maps.size() < kMaxRecentMaps; ++i) {
        RecentMap entry{Decoded(group.values, Numbered("mapFile", i)), Decoded(group.values, Numbered("mapName", i)),
                        Decoded(group.values, Numbered("picture", i))};
        const bool listed = std::any_of(result.maps.begin(), result.maps.end(),
                                        [&](const RecentMap& newer) { return newer.mapFile == entry.mapFile; });
        if (!entry.mapFile.isEmpty() && !listed) result.maps.push_back(entry);
    }
    return result;
}

// Entries past the count are left in the file; the count says how many are read.
QString WriteRecentMaps(const std::vector<RecentMap>& maps) {
    // Two maps make seven values: the count and three for each map. If five were stored before,
    // the keys numbered 3 to 5 stay but are no longer read.
    std::vector<ProfileValue> values{{kRecentGroup, "count", std::to_string(maps.size())}};
    for (std::size_t i = 0; i < maps.size(); ++i) {
        values.push_back({kRecentGroup, Numbered("mapFile", i + 1), Encoded(maps[i].mapFile)});
        values.push_back({kRecentGroup, Numbered("mapName", i + 1), Encoded(maps[i].mapName)});
        values.push_back({kRecentGroup, Numbered("picture", i + 1), Encoded(maps[i].picture)});
    }
    return WriteProfileValues(values);
}

WindowLayout ReadWindowLayout() {
    const ProfileGroupRead group = ReadProfileGroup(kWindowGroup);
    WindowLayout layout;
    layout.geometry = DecodedBytes(group.values, "geometry");
    layout.state = DecodedBytes(group.values, "state");
    const auto zoom = group.values.find("zoom");
    // Stays false when the key is missing or its text is no number; with the test for a positive
    // factor, zoom is then left unset.
    bool ok = false;
    const double factor = zoom == group.values.end() ? 0 : QString::fromStdString(zoom->second).toDouble(&ok);
    if (ok && factor > 0) layout.zoom = factor;
    return layout;
}

// Without a zoom the key is set empty, which reads as none.
QString WriteWindowLayout(const WindowLayout& layout) {
    // Seventeen significant digits bring a double back exactly: 0.1 is written as
    // 0.10000000000000001.
    return WriteProfileValues({{kWindowGroup, "geometry", EncodedBytes(layout.geometry)},
                               {kWindowGroup, "state", EncodedBytes(layout.state)},
                               {kWindowGroup, "zoom", layout.zoom ? QString::number(*layout.zoom, 'g', 17).toStdString() : std::string()}});
}

}  // namespace quorvel
