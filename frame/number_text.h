#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavro {

// Coordinate rounding: the value times 1000, rounded to the nearest whole
// number with an exact half going to the even neighbour, divided by 1000.
double roundCoord(double value);

// The text of a number in a program line: "." as the decimal point, at most
// 15 significant digits, no trailing zeros, no point for whole numbers, a
// leading zero below 1, zero of either sign written "0", never an exponent.
// The value must be finite. A whole number of thousandths (a rounded
// coordinate, a whole feed) is written by integer arithmetic; every other
// value takes the general path.
void appendNumberText(std::string& out, double value);
std::string numberText(double value);

// The longest number text: the smallest value above zero, negated, is "-0."
// with 323 zeros and 15 digits behind them.
inline constexpr std::size_t kMaxNumberText = 344;

// Writes the number text at `out`, which has room for kMaxNumberText
// characters, and returns the end of what it wrote.
char* writeNumberText(char* out, double value);

// The general path alone: the value's 15 significant digits, laid out as
// plain decimal text. The number text is the same for every value.
char* writeGeneralNumberText(char* out, double value);
void appendGeneralNumberText(std::string& out, double value);

} // namespace kavro
