// The text-to-integer conversion of coordinate and radius words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// An optional "+" or "-" followed by one or more decimal digits, whose value
// fits a signed 32-bit integer. Anything else (no digits, other characters,
// spaces, a value beyond 32 bits) is rejected.
std::optional<std::int32_t> TextToInt32(std::string_view text);

// The low 16 bits of a value as the signed 16-bit value the map stores
// (70000 becomes 4464).
inline std::int16_t Low16Bits(std::int32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

// The message of a rejected word, exactly as the user sees it.
std::string ConversionErrorMessage(std::string_view word);

}  // namespace quorvel
