// The scalable SVG map: a standalone SVG file that shows the picture and lays
// one link over it per HotSpot. Its viewBox is the picture's size and its
// width the whole width it is given, so it scales with the page without any
// script; it can stand inline in a page or be embedded with <object>.
//
// An output only: nothing reads it back, and writing it leaves the map's own
// format alone.
#pragma once

#include <string>
#include <string_view>

#include "editing/map_model.h"
#include "editing/picture_size.h"
#include "storage/file_result.h"

namespace quorvel {

struct SvgMapText {
    std::string text;     // the file's bytes, CR LF lines
    std::string problem;  // why no SVG could be made; empty on success
};

// The SVG of the map over a picture of `size`. `imageName` is the picture's
// path as the picture layer reports it; the file refers to it from
// `savedFile` (ReferToPicture), by the bare name when there is none. SVG paints later elements over earlier ones, so
// the Default URL comes first, as a link the size of the picture, and the
// HotSpots follow from the back of the table to the front (index 0 last).
// A text XML cannot hold (invalid UTF-8, control characters) is refused with
// a message naming it, and so is a picture of no size (none was opened).
SvgMapText MakeSvgMap(const MapModel& doc, std::string_view imageName, PictureSize size,
                      std::string_view savedFile = {});

// Writes the SVG map to `fileName`, replacing the file atomically; the
// result's warning says when its <image> does not find the picture.
FileResult WriteSvgMapFile(const MapModel& doc, const std::string& fileName, std::string_view imageName,
                           PictureSize size);

}  // namespace quorvel
