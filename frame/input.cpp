#include "frame/input.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace kavro {

double convertInput(std::string_view text)
{
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool digitSeen = false;
    std::string number; // digits and the point, ready for from_chars

    for (char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        if (!signSeen && !digitSeen && !pointSeen && (c == '+' || c == '-')) {
            signSeen = true;
            negative = (c == '-');
            continue;
        }
        if (c >= '0' && c <= '9') {
            digitSeen = true;
            number.push_back(c);
            continue;
        }
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            number.push_back('.');
            continue;
        }
        break;
    }
    if (!digitSeen)
        return 0.0;

    if (number.front() == '.')
        number.insert(number.begin(), '0');
    if (number.back() == '.')
        number.pop_back();

    double value = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits before the point overflow to infinity, as strtod
        // does; a value too small for a double becomes zero.
        const bool large = number.find_first_not_of("0.") < number.find('.');
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    (void)ptr;
    return negative ? -value : value;
}

} // namespace kavro
