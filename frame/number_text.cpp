#include "frame/number_text.h"

#include <cfenv>
#include <charconv>
#include <cmath>

namespace kavro {

double roundCoord(double value)
{
    // nearbyint rounds in the current mode, which is to-nearest-even unless
    // someone changed it; the program never does.
    return std::nearbyint(value * 1000.0) / 1000.0;
}

void appendNumberText(std::string& out, double value)
{
    if (value == 0.0) { // also the negative zero
        out.push_back('0');
        return;
    }
    // 15 significant digits in scientific form: d.dddddddddddddde+XX
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const char* p = buf;
    const char* end = res.ptr;
    if (*p == '-') {
        out.push_back('-');
        ++p;
    }
    char digits[16];
    int count = 0;
    digits[count++] = *p++;
    if (*p == '.')
        ++p;
    while (p < end && *p != 'e')
        digits[count++] = *p++;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (exponent < 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits, static_cast<std::size_t>(count));
    } else if (exponent + 1 >= count) {
        out.append(digits, static_cast<std::size_t>(count));
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        out.append(digits, static_cast<std::size_t>(exponent + 1));
        out.push_back('.');
        out.append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
    }
}

std::string numberText(double value)
{
    std::string s;
    appendNumberText(s, value);
    return s;
}

} // namespace kavro
