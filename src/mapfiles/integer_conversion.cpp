/*
 * Reads a signed decimal word digit by digit into a 32-bit integer, and words the message for one
 * that is refused.
 */
#include "mapfiles/integer_conversion.h"

#include "text/ui_text.h"

namespace quorvel {

std::optional<std::int32_t> TextToInt32(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The magnitude may reach 2^31 only for a negative value.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        // A character below '0' wraps to a huge unsigned value, so one comparison rejects both
        // sides.
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9) return std::nullopt;
        magnitude = magnitude * 10 + digit;
        // Checking after every digit keeps the 64-bit magnitude from overflowing, however long the
        // word.
        if (magnitude > limit) return std::nullopt;
    }
    // Negated while still 64 bits wide, so "-2147483648" converts.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string ConversionErrorMessage(std::string_view word) {
    return FilledText(QUORVEL_TR("IntegerConversion", "'%1' is not a valid integer value"), {word});
}

}  // namespace quorvel
