#pragma once

#include <string>
#include <string_view>

namespace kavro {

// Coordinate rounding: the value times 1000, rounded to the nearest whole
// number with an exact half going to the even neighbour, divided by 1000.
double roundCoord(double value);

// The text of a number in a program line: "." as the decimal point, at most
// 15 significant digits, no trailing zeros, no point for whole numbers, a
// leading zero below 1, zero of either sign written "0", never an exponent.
// The value must be finite. Appends to `out` to keep line building cheap.
void appendNumberText(std::string& out, double value);
std::string numberText(double value);

} // namespace kavro
