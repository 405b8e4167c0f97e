// The reading rules of the server-side map formats, NCSA and CERN, applied to
// the lines of a map. (Pages are parsed as HTML instead: page_map_reading.h.)
//
// A line is read as Apache's mod_imagemap reads it: its fields are the runs
// of non-blank bytes, the first is the keyword and a URL is one whole field,
// whatever it holds ("=", ",", "(", ")", quotes). An empty line and a line
// that starts with "#" hold nothing.
#pragma once

#include "editing/map_model.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_words.h"

namespace quorvel {

// Walks `lines` with the rules of `type` ('n' NCSA, 'c' CERN; any other
// character reads nothing), appending HotSpots to `doc` and setting its
// DefaultURL. A word that should be a value and is no number at all ends the
// walk with ConversionError in `result`; what was read until then stays in
// `doc`. Each line is read as it comes, so that the lines need not be held.
//
// NCSA: "rect URL x,y x,y", "circle URL x,y x,y" (centre and a point on the
// circle), "poly URL x,y x,y ...", "default URL". Points are read as Apache
// reads them: a number, one or more commas or spaces, a number; the next
// point may follow after blanks. Where a value has a sign or a fraction, the
// whole number is passed over, where Apache passes over its digits only and
// then misreads the rest of the line (the editor warns of negative values
// when it saves a map as NCSA). A field of the form "x,y" just after the
// keyword is the first point of a HotSpot without URL.
//
// CERN: "rect (x,y) (x,y) URL", "circle (x,y) r URL", "poly (x,y) ... URL",
// "default URL"; "rectangle" and "polygon" name those shapes too.
//
// Values are rounded to whole pixels and held within -32768 to 32767, and
// counted in `result`.
void ReadServerMapLines(LineSource& lines, char type, MapModel& doc, ReadResult& result);

}  // namespace quorvel
