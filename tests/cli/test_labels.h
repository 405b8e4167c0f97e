// Short printable labels for the cases of parameterised tests, so that the
// test names stay readable and free of control bytes.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli::testing {

inline std::string Label(std::string_view text, std::size_t maxLength = 60) {
    std::string out;
    for (const char c : text) {
        if (out.size() >= maxLength) return out + "...";
        out += (c >= 0x21 && c < 0x7F) ? c : '_';
    }
    return out;
}

inline std::string Label(const std::vector<std::string>& args) {
    std::string joined;
    for (const auto& a : args) joined += (joined.empty() ? "" : "_") + a;
    return Label(joined.empty() ? std::string("(none)") : joined);
}

}  // namespace quorvel::cli::testing
