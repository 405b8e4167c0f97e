// The reading rules of the server-side map formats, NCSA and CERN, applied to
// the words of a map. (Pages are parsed as HTML instead: page_map_reading.h.)
#pragma once

#include "editing/map_model.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/map_words.h"

namespace quorvel {

// Walks `words` with the rules of `type` ('n' NCSA, 'c' CERN; any other
// character reads nothing), appending HotSpots to `doc` and setting its
// DefaultURL. A word the integer conversion rejects ends the walk with
// ConversionError in `result`; what was read until then stays in `doc`. The
// words are walked as they come, so that they need not be held.
void ReadServerMapWords(WordSource& words, char type, MapDocument& doc, ReadResult& result);

// The same for words cut beforehand and held in a list.
void ReadMapWords(const WordList& words, char type, MapDocument& doc, ReadResult& result);

}  // namespace quorvel
