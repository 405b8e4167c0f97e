// The tolerant search as a plain byte-at-a-time scan: the oracle against which
// the tests and the fuzz target check the block-wise and in-memory searches.
#pragma once

#include <cstdint>
#include <string_view>

#include "mapfiles/text_search.h"

namespace quorvel::testing {

inline TextMatch OneByteAtATime(std::string_view bytes, std::string_view pattern, std::int64_t start) {
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    const std::int64_t size = static_cast<std::int64_t>(bytes.size());
    if (start < 0 || pattern.empty()) return {};
    for (std::int64_t p = start; p < size; ++p) {
        if (upper(bytes[static_cast<std::size_t>(p)]) != pattern[0]) continue;
        std::size_t k = 1;
        std::int64_t q = p;
        bool mismatch = false;
        while (k < pattern.size() && !mismatch) {
            if (++q >= size) return {};
            const char b = bytes[static_cast<std::size_t>(q)];
            if (b == ' ') continue;
            mismatch = upper(b) != pattern[k];
            if (!mismatch) ++k;
        }
        if (!mismatch) return {p, q};
    }
    return {};
}

}  // namespace quorvel::testing
