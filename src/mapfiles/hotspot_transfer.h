// A HotSpot as bytes, to hand it whole from one editor window to another (the
// system clipboard carries them under a MIME type of the editor's own): kind,
// values, LastCoord, URL, alt text and the other attributes of its area.
//
// The text is line by line and starts with its version; every text in it is
// written as its length, ":" and its bytes, so any byte may stand in a URL or
// an attribute. What comes from the clipboard may come from anywhere: reading
// takes only what this writing makes, and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

std::string EncodeHotSpot(const HotSpot& h);

// The HotSpot of an encoding, or nothing when the bytes are not one: another
// version, a value beyond 16 bits, a text cut short, anything left over; or
// when the HotSpot is not one the command line's JSON would take
// (HotSpotProblem: a kind no format knows, a rectangle or circle without its
// four values, a LastCoord past the values, a text beyond 64 KiB or with a
// NUL, an attribute name a page cannot hold or that is the area itself).
std::optional<HotSpot> DecodeHotSpot(std::string_view bytes);

// Several HotSpots in their order: a header with the count, then each one's
// encoding (as above) as a text of its own.
std::string EncodeHotSpots(const std::vector<HotSpot>& hotSpots);

// The HotSpots of such an encoding, at least one and at most kMaxHotSpots, or
// nothing when the bytes are not one or any HotSpot in it is not.
std::optional<std::vector<HotSpot>> DecodeHotSpots(std::string_view bytes);

}  // namespace quorvel
