// The program's output: results on standard output, messages on standard error,
// and the exit statuses.
#pragma once

#include <string>
#include <string_view>

namespace quorvel::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // a file could not be read or written, or held bad data
inline constexpr int kExitUsage = 2;    // the command line itself is wrong

// "quorvel-map: TEXT" on standard error.
void ReportError(std::string_view text);
// "quorvel-map: warning: TEXT" on standard error.
void ReportWarning(std::string_view text);
// The message of a command that ran out of memory.
void ReportOutOfMemory();
// A usage error, with the hint where to find the usage.
int UsageFailure(std::string_view text);

// Writes the bytes to standard output as they are and flushes; false (with a
// message already given) when they could not be written.
bool WriteStandardOutput(std::string_view bytes);

// The file name as messages show it: in double quotes.
std::string Quoted(std::string_view fileName);

}  // namespace quorvel::cli
