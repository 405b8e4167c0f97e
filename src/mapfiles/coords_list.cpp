#include "mapfiles/coords_list.h"

#include <cmath>
#include <cstddef>

namespace quorvel {

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ',' || c == ';';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What may start a number of the list; anything else before one ("a10",
// the "+" of "+-10") is passed over, as browsers do.
bool CanStartNumber(char c) { return IsSeparator(c) || IsDigit(c) || c == '.' || c == '-'; }

// Reads the digits from `pos` on into a double (which stays exact far beyond
// any coordinate) and moves past them.
double Digits(std::string_view text, std::size_t& pos) {
    double value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) value = value * 10 + (text[pos] - '0');
    return value;
}

}  // namespace

double ParseHtmlNumber(std::string_view text) {
    std::size_t pos = 0;
    double sign = 1;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        if (text[pos] == '-') sign = -1;
        ++pos;
    }
    if (pos >= text.size()) return 0;
    // A point counts as a start only with a digit behind it, so "." gives 0 here while ".5" goes
    // on with a whole part of 0.
    const bool startsWithFraction = text[pos] == '.' && pos + 1 < text.size() && IsDigit(text[pos + 1]);
    if (!startsWithFraction && !IsDigit(text[pos])) return 0;
    double value = Digits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        // "1." and "1.e2" are numbers too: the fraction may be empty.
        ++pos;
        for (double divisor = 10; pos < text.size() && IsDigit(text[pos]); ++pos, divisor *= 10) {
            value += (text[pos] - '0') / divisor;
        }
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t p = pos + 1;
        double exponentSign = 1;
        if (p < text.size() && (text[p] == '-' || text[p] == '+')) {
            if (text[p] == '-') exponentSign = -1;
            ++p;
        }
        // Without a digit the exponent is ignored: "2e" and "2e+" are both 2.
        if (p < text.size() && IsDigit(text[p])) {
            const double exponent = Digits(text, p);
            value *= std::pow(10.0, exponentSign * exponent);
        }
    }
    value *= sign;
    // "1e999" overflows to infinity and "0e999" becomes NaN; both end as 0.
    return std::isfinite(value) ? value : 0;
}

std::vector<double> ParseCoordsList(std::string_view text) {
    std::vector<double> numbers;
    std::size_t pos = 0;
    while (pos < text.size() && IsSeparator(text[pos])) ++pos;
    while (pos < text.size()) {
        while (pos < text.size() && !CanStartNumber(text[pos])) ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && !IsSeparator(text[pos])) ++pos;
        numbers.push_back(ParseHtmlNumber(text.substr(start, pos - start)));
        while (pos < text.size() && IsSeparator(text[pos])) ++pos;
    }
    return numbers;
}

}  // namespace quorvel
