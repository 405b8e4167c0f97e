// A page read whole into memory, for the HTML parser.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorvel {

// The whole of a regular file, read in large blocks straight into `content`.
// Anything else is refused at once rather than waited for (a FIFO without a
// writer) or read without end (a device). Gives the reason of a failure
// (and leaves `content` empty), or nothing on success. `refuseSize`, when
// given, is asked about the file's size before any of it is read and gives the
// reason for refusing a file of that size.
using SizeRefusal = std::function<std::optional<std::string>(std::uint64_t bytes)>;
std::optional<std::string> ReadWholeFile(const std::string& fileName, std::string& content,
                                         const SizeRefusal& refuseSize = {});

}  // namespace quorvel
