// The maps opened or saved last, newest first, each with the picture it was
// edited over, kept in the user's profile (group "RecentMaps") for File >
// Open Recent; and the main window's size, place, panel layout and zoom
// (group "Window").
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace quorvel {

inline constexpr std::size_t kMaxRecentMaps = 8;

struct RecentMap {
    QString mapFile;  // full path
    QString mapName;  // the map inside an HTML page; empty for NCSA and CERN
    QString picture;  // full path; empty when the map had none
    bool operator==(const RecentMap&) const = default;
};

// `entry` at the front; an older entry for the same file goes, whatever map of
// the page it named (one entry per file: the latest wins), and the list keeps
// its newest kMaxRecentMaps.
std::vector<RecentMap> WithRecentMap(std::vector<RecentMap> list, const RecentMap& entry);

struct RecentMapsRead {
    std::vector<RecentMap> maps;
    QString error;  // names the profile file and the reason; empty when it read well
};
// Entries without a map file are left out, so is an entry for a file listed
// before it (a list kept by an earlier version may have one file twice), and
// no more than kMaxRecentMaps are read.
RecentMapsRead ReadRecentMaps();
// Empty on success, else a message naming the profile file and the reason.
QString WriteRecentMaps(const std::vector<RecentMap>& maps);

struct WindowLayout {
    QByteArray geometry;  // QWidget::saveGeometry
    QByteArray state;     // QMainWindow::saveState: the panels
    std::optional<double> zoom;
};
// Nothing kept reads as empty texts and no zoom.
WindowLayout ReadWindowLayout();
QString WriteWindowLayout(const WindowLayout& layout);

}  // namespace quorvel
