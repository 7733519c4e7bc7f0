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

namespace {

// Writes n / 1000 for a whole number n of thousandths, |n| < 10^15: the
// whole part, then up to three decimals without their trailing zeros.
void appendThousandths(std::string& out, long long n)
{
    char buf[24];
    char* const end = buf + sizeof buf;
    char* p = end;
    unsigned long long u = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    unsigned fraction = static_cast<unsigned>(u % 1000);
    u /= 1000;
    if (fraction != 0) {
        int decimals = 3;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --decimals;
        }
        for (int i = 0; i < decimals; ++i, fraction /= 10)
            *--p = static_cast<char>('0' + fraction % 10);
        *--p = '.';
    }
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0)
        *--p = '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

} // namespace

void appendNumberText(std::string& out, double value)
{
    // When value x 1000 comes out a whole number n below 10^15, the value
    // lies within one part in 2^53 of n / 1000, far closer than half a unit
    // of its 15th digit: its 15 significant digits are those of n / 1000.
    // The negative zero gives n = 0 and so "0".
    const double thousandths = value * 1000.0;
    if (std::fabs(thousandths) < 1e15) {
        const auto n = static_cast<long long>(thousandths);
        if (static_cast<double>(n) == thousandths) {
            appendThousandths(out, n);
            return;
        }
    }
    appendGeneralNumberText(out, value);
}

void appendGeneralNumberText(std::string& out, double value)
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
