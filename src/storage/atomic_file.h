// Replacing a file's whole content in one step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/file_result.h"

namespace quorvel {

// Writes `pieces`, one after another, in place of the content of `fileName`,
// through a FileRewrite (file_rewrite.h): under the file's lock, every step
// checked, synced to disk, and never over a change that another program made
// meanwhile. An existing target keeps its name, its mode bits and, where the
// system allows, its owner and group; a symbolic link is followed and stays a
// link; a file with several hard links keeps them. On any failure the target
// is left exactly as it was, no new file remains, and the message names the
// file and the reason.
FileResult ReplaceFileContent(const std::string& fileName, const std::vector<std::string_view>& pieces);

// The complete text of a file of lines: every line, the last one included,
// followed by CR LF.
std::string LinesText(const std::vector<std::string>& lines);

}  // namespace quorvel
