// The output of check: the findings as lines of text or as one JSON object.
#pragma once

#include <string>
#include <vector>

#include "editing/map_check.h"

namespace quorvel::cli {

// One line per finding, in their order:
//   hotspot INDEX KIND "URL": MESSAGE
//   page: MESSAGE
// Nothing at all when there are no findings.
std::string FindingsText(const MapModel& doc, const std::vector<MapFinding>& findings);

// {"findings":[{"hotspot":INDEX,"kind":"...","message":"..."},...]} and a line
// break; "hotspot" is null for a finding about the page. Invalid UTF-8 in a
// message (a map name of the page) is shown as U+FFFD.
std::string FindingsJson(const std::vector<MapFinding>& findings);

}  // namespace quorvel::cli
