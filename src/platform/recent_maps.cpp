#include "platform/recent_maps.h"

#include <algorithm>

#include "platform/profile_file.h"

namespace quorvel {
namespace {

const QString kRecentGroup = QStringLiteral("RecentMaps");
const QString kMapFileKey = QStringLiteral("mapFile");
const QString kMapNameKey = QStringLiteral("mapName");
const QString kPictureKey = QStringLiteral("picture");
const QString kGeometryKey = QStringLiteral("Window/geometry");
const QString kStateKey = QStringLiteral("Window/state");
const QString kZoomKey = QStringLiteral("Window/zoom");

}  // namespace

std::vector<RecentMap> WithRecentMap(std::vector<RecentMap> list, const RecentMap& entry) {
    std::erase_if(list, [&](const RecentMap& old) {
        return old.mapFile == entry.mapFile && old.mapName == entry.mapName;
    });
    list.insert(list.begin(), entry);
    if (list.size() > kMaxRecentMaps) list.resize(kMaxRecentMaps);
    return list;
}

RecentMapsRead ReadRecentMaps() {
    const auto profile = OpenProfile();
    RecentMapsRead result;
    const int count = profile->beginReadArray(kRecentGroup);
    for (int i = 0; i < count && result.maps.size() < kMaxRecentMaps; ++i) {
        profile->setArrayIndex(i);
        RecentMap entry{profile->value(kMapFileKey).toString(), profile->value(kMapNameKey).toString(),
                        profile->value(kPictureKey).toString()};
        if (!entry.mapFile.isEmpty()) result.maps.push_back(entry);
    }
    profile->endArray();
    result.error = ProfileProblem(*profile, QStringLiteral("read"));
    return result;
}

QString WriteRecentMaps(const std::vector<RecentMap>& maps) {
    const auto profile = OpenProfile();
    profile->remove(kRecentGroup);
    profile->beginWriteArray(kRecentGroup, static_cast<int>(maps.size()));
    for (std::size_t i = 0; i < maps.size(); ++i) {
        profile->setArrayIndex(static_cast<int>(i));
        profile->setValue(kMapFileKey, maps[i].mapFile);
        profile->setValue(kMapNameKey, maps[i].mapName);
        profile->setValue(kPictureKey, maps[i].picture);
    }
    profile->endArray();
    profile->sync();
    return ProfileProblem(*profile, QStringLiteral("written"));
}

WindowLayout ReadWindowLayout() {
    const auto profile = OpenProfile();
    WindowLayout layout;
    layout.geometry = profile->value(kGeometryKey).toByteArray();
    layout.state = profile->value(kStateKey).toByteArray();
    bool ok = false;
    const double zoom = profile->value(kZoomKey).toDouble(&ok);
    if (ok && zoom > 0) layout.zoom = zoom;
    return layout;
}

QString WriteWindowLayout(const WindowLayout& layout) {
    const auto profile = OpenProfile();
    profile->setValue(kGeometryKey, layout.geometry);
    profile->setValue(kStateKey, layout.state);
    if (layout.zoom)
        profile->setValue(kZoomKey, *layout.zoom);
    else
        profile->remove(kZoomKey);
    profile->sync();
    return ProfileProblem(*profile, QStringLiteral("written"));
}

}  // namespace quorvel
