// The numbers of an area's coords attribute, read as browsers read them.
#pragma once

#include <string_view>
#include <vector>

namespace quorvel {

// HTML's rules for a list of floating-point numbers: the numbers are separated
// by runs of spaces (space, tab, line feed, form feed, carriage return), commas
// and semicolons; before each number, what cannot start one is passed over
// ("a10" is 10, "+-10" is -10); each number is read from its start as far as it
// is a number ("60px" is 60, "1e2" is 100, ".5" is 0.5), and one that does not
// start as a number, or does not fit a double, counts as 0.
std::vector<double> ParseCoordsList(std::string_view text);

// One number by HTML's rules for floating-point number values; 0 where those
// rules give an error.
double ParseHtmlNumber(std::string_view text);

}  // namespace quorvel
