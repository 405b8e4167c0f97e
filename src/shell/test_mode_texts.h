// What test mode says of a point of the picture: the tool tip of the area a
// browser takes there and the report of a click, with the URL resolved as the
// browser resolves it against the page.
#pragma once

#include <QString>
#include <QUrl>
#include <string>

#include "editing/browser_hit.h"
#include "editing/map_model.h"

namespace quorvel {

// The URL the map's links are resolved against: the map's own file (the
// page, for an HTML map) once it has one; an empty URL for an untitled map.
QUrl MapBaseUrl(const MapModel& doc);

// `href` resolved against `base` as a browser resolves a link of the page
// (an empty href is the page itself); as written when there is no base.
QString ResolvedLink(const std::string& href, const QUrl& base);

// The area's URL, title and alt text, one a line ("No link" for an area
// without href); the Default URL where no area is hit; empty where nothing is.
QString TestModeToolTip(const MapModel& doc, const BrowserTarget& target, const QUrl& base);

// Where a click goes: "HotSpot 3 goes to ...", "... no link", the Default URL
// or the picture alone. HotSpots are counted from 1, as the HotSpot list
// counts its rows.
QString TestModeClickReport(const BrowserTarget& target, const QUrl& base);

}  // namespace quorvel
