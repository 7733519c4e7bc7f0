#pragma once

#include <string_view>

namespace kavro {

// Reads a box's text as a number the way the operator expects from the
// machine's panel: blanks and tabs anywhere are ignored, an optional sign,
// then digits with at most one "." as the decimal point. The first
// character that cannot continue the number ends it; a text without a digit
// gives 0. No exponent part and no other base is read ("1E5" gives 1), and
// the decimal point is "." whatever the locale.
double convertInput(std::string_view text);

} // namespace kavro
