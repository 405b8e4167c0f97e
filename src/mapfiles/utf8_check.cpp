/*
 * Walks the bytes from the front, passing ASCII eight at a time and dropping to single bytes or
 * one multi-byte sequence where a high bit turns up. The sequence check returns the length to step
 * over, so the walk resumes right behind a good sequence, while a length of 0 ends it as a
 * failure. Empty input passes both checks.
 */
#include "mapfiles/utf8_check.h"

#include <cstdint>
#include <cstring>

namespace quorvel {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the sequence at bytes[i], 0 when it is not well-formed.
std::size_t SequenceLength(const unsigned char* s, std::size_t left) {
    const unsigned char c = s[0];
    // C0 and C1 are left out because they could only begin overlong forms of ASCII; they and stray
    // continuation bytes reach the final 0.
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && IsContinuation(s[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !IsContinuation(s[1]) || !IsContinuation(s[2])) return 0;
        if (c == 0xE0 && s[1] < 0xA0) return 0;  // overlong
        if (c == 0xED && s[1] > 0x9F) return 0;  // a surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !IsContinuation(s[1]) || !IsContinuation(s[2]) || !IsContinuation(s[3])) return 0;
        if (c == 0xF0 && s[1] < 0x90) return 0;  // overlong
        if (c == 0xF4 && s[1] > 0x8F) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

bool HasHighBit(const unsigned char* s) {
    std::uint64_t block = 0;
    // The caller guarantees eight readable bytes. Copying them allows any alignment, and byte
    // order is irrelevant because the mask treats all eight alike.
    std::memcpy(&block, s, 8);
    return (block & 0x8080808080808080ULL) != 0;
}

}  // namespace

bool IsAscii(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        if (HasHighBit(s + i)) return false;
    }
    for (; i < bytes.size(); ++i) {
        if (s[i] >= 0x80) return false;
    }
    return true;
}

bool IsWellFormedUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: most of a page is markup.
        if (i + 8 <= n && !HasHighBit(s + i)) {
            i += 8;
            continue;
        }
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(s + i, n - i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace quorvel
