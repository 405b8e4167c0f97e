// Reading one map from an NCSA or CERN map file, or a named map of an HTML page.
#pragma once

#include <string>

#include "editing/map_model.h"

namespace quorvel {

struct ReadResult {
    enum class Status { Ok, CannotOpen, ConversionError, Refused };
    Status status = Status::Ok;
    // For ConversionError: exactly "'WORD' is not a valid integer value".
    // For CannotOpen: the file and the reason. For Refused (a page beyond the
    // limits of a page read as HTML, or out of memory in the parser): the
    // file and why; the document is left as it was.
    std::string message;
    // What had to be left out because it went beyond the model's limits.
    int droppedHotSpots = 0;
    int droppedValues = 0;
    // Coordinates that were not whole pixels and were rounded to the nearest
    // one, and those beyond -32768 to 32767 that were held at the nearer end.
    int roundedValues = 0;
    int clampedValues = 0;
    // Pages only: whether the page holds the map asked for. A map that is not
    // there reads as an empty map.
    bool mapFound = true;
    // Pages only: the page's encoding as browsers name it ("windows-1252").
    std::string encoding;

    bool ok() const { return status == Status::Ok; }
};

// Fills `doc` from the file. `type` is the map type character ('n', 'c', 'h';
// any other reads an empty map). A page is read by an HTML parser: the map is
// the first that `usemap="#mapName"` would pick, its HotSpots its areas. The caller sets the selection, MapType and the
// document flags, and puts doc.DefaultURL into the Default URL field.
ReadResult ReadMapFile(MapModel& doc, const std::string& fileName, char type, const std::string& mapName);

}  // namespace quorvel
