// What test mode says of a point of the picture: the tool tip of the area a
// browser takes there and the report of a click, with the URL resolved as the
// browser resolves it against the page.
#pragma once

#include <QString>
#include <QUrl>
#include <string>

#include "editing/browser_hit.h"
#include "editing/map_model.h"
#include "shell/browser_url.h"

namespace quorvel {

// The area's URL, title and alt text, one a line ("No link" for an area
// without href); the Default URL where no area is hit; empty where nothing is.
QString TestModeToolTip(const MapModel& doc, const BrowserTarget& target, const QUrl& base);

// Where a click goes: "HotSpot 3 goes to ...", "... no link", the Default URL
// or the picture alone. HotSpots are counted from 1, as the HotSpot list
// counts its rows.
QString TestModeClickReport(const BrowserTarget& target, const QUrl& base);

}  // namespace quorvel
