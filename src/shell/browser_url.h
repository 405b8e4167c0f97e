// The URL a browser follows for a link of a page: the href resolved against
// the page's own URL, read as browsers read an href.
#pragma once

#include <QString>
#include <QUrl>
#include <string>

#include "editing/map_model.h"

namespace quorvel {

// The URL the map's links are resolved against: the map's own file (the
// page, for an HTML map) once it has one; an empty URL for an untitled map.
QUrl MapBaseUrl(const MapModel& doc);

// `href` (UTF-8) resolved against `base` as a browser resolves a link of the
// page, in the encoded form the browser gives (the area's href property):
// blanks and controls at the ends and tabs and line breaks anywhere are
// dropped, a backslash before the query is a slash in a file: or web URL,
// an empty href is the page itself. As written when there is no base.
QString ResolvedLink(const std::string& href, const QUrl& base);

}  // namespace quorvel
