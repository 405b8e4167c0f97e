// The check of a file name typed into the Save Map As dialog.
#pragma once

#include <string_view>

namespace quorvel {

// A name part (what follows the last ":" or "\") of at most 12 characters with
// at most one full stop and none of " / \ [ ] : | + = ; , ? * or blank; a folder
// part (up to and including the last ":" or "\") without " / [ ] | + = ; , ? *,
// blank or full stop, and with at most one colon. An empty text is invalid.
//
// Only the total length of the name part is looked at, not the lengths before
// and after its full stop. "/" is not a separator here, so a name with a
// "/" in it is refused: the folder is chosen in the dialog's folder list.
bool IsValidFileName(std::string_view text);

}  // namespace quorvel
