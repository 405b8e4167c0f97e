// The reading rules of the three map formats, applied to the words of a map.
#pragma once

#include "editing/map_model.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_words.h"

namespace quorvel {

// Walks `words` with the rules of `type` ('n' NCSA, 'c' CERN, 'h' HTML; any
// other character reads nothing), appending HotSpots to `doc` and setting its
// DefaultURL. A word the integer conversion rejects ends the walk with
// ConversionError in `result`; what was read until then stays in `doc`.
void ReadMapWords(const WordList& words, char type, MapDocument& doc, ReadResult& result);

// The same for the server-side formats ('n' NCSA, 'c' CERN; any other
// character reads nothing), walking the words as they come, so that the
// words need not be held.
void ReadServerMapWords(WordSource& words, char type, MapDocument& doc, ReadResult& result);

}  // namespace quorvel
