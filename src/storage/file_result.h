// What a file operation tells its caller: success, or a message that names the
// file and the reason.
#pragma once

#include <string>

namespace quorvel {

struct FileResult {
    bool ok = true;
    std::string message;  // empty on success
    std::string reason;   // where known, the reason alone, without the file's name
    std::string warning;  // on success, what the user should still be told; empty when nothing

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string why, std::string reason = {}) {
        return {false, std::move(why), std::move(reason), {}};
    }
};

}  // namespace quorvel
