// What a file operation tells its caller: success, or a message that names the
// file and the reason.
#pragma once

#include <string>

namespace quorvel {

struct FileResult {
    bool ok = true;
    std::string message;  // empty on success

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string why) { return {false, std::move(why)}; }
};

}  // namespace quorvel
