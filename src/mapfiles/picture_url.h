// The picture's file name as a URL, for the <img src> of a new HTML map and
// the <image href> of the SVG map: a browser must ask for that very file.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The part of `imageName` after its last "/", "\" or ":" (PictureFileName),
// percent-encoded where a browser would read it otherwise: "#" would start a
// fragment, "?" a query, "%" an escape, "\" a folder; a browser drops blanks
// and controls at the ends and tabs and line breaks anywhere. Those, the
// other characters a URL path does not hold as they are (" < > ` { } DEL),
// and every byte that is not part of well-formed UTF-8 (a name in another
// encoding, which the file system holds as bytes) become "%XX" of their
// bytes. UTF-8 beyond ASCII stays as it is: browsers encode it as UTF-8
// themselves. A plain name ("LOGO.GIF", "caf\u00e9.png") keeps its bytes.
std::string PictureUrl(std::string_view imageName);

// One folder of a relative picture path, encoded as PictureUrl encodes the
// name, and ":" as well: in the first segment of a relative URL a colon would
// make the folder's name read as a scheme.
std::string FolderSegmentUrl(std::string_view folder);

}  // namespace quorvel
