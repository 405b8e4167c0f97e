// A page read whole into memory, for the HTML parser.
#pragma once

#include <optional>
#include <string>

namespace quorvel {

// The whole of a regular file, read in large blocks straight into `content`.
// Anything else is refused at once rather than waited for (a FIFO without a
// writer) or read without end (a device). Gives the reason of a failure
// (and leaves `content` empty), or nothing on success.
std::optional<std::string> ReadWholeFile(const std::string& fileName, std::string& content);

}  // namespace quorvel
