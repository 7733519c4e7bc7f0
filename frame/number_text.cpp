#include "frame/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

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
char* writeThousandths(char* out, long long n)
{
    if (n < 0)
        *out++ = '-';
    const unsigned long long u =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    unsigned long long whole = u / 1000;
    const auto fraction = static_cast<unsigned>(u % 1000);
    int digits = 1;
    for (unsigned long long rest = whole; rest >= 10; rest /= 10)
        ++digits;
    char* const end = out + digits;
    for (char* p = end; p != out; whole /= 10)
        *--p = static_cast<char>('0' + whole % 10);
    out = end;
    if (fraction != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + fraction / 100);
        const unsigned rest = fraction % 100;
        if (rest != 0) {
            *out++ = static_cast<char>('0' + rest / 10);
            if (rest % 10 != 0)
                *out++ = static_cast<char>('0' + rest % 10);
        }
    }
    return out;
}

char* fill(char* out, std::size_t count, char c)
{
    std::memset(out, c, count);
    return out + count;
}

char* copy(char* out, const char* from, int count)
{
    std::memcpy(out, from, static_cast<std::size_t>(count));
    return out + count;
}

} // namespace

char* writeNumberText(char* out, double value)
{
    // When value x 1000 comes out a whole number n below 10^15, the value
    // lies within one part in 2^53 of n / 1000, far closer than half a unit
    // of its 15th digit: its 15 significant digits are those of n / 1000.
    // The negative zero gives n = 0 and so "0".
    const double thousandths = value * 1000.0;
    if (std::fabs(thousandths) < 1e15) {
        const auto n = static_cast<long long>(thousandths);
        if (static_cast<double>(n) == thousandths)
            return writeThousandths(out, n);
    }
    return writeGeneralNumberText(out, value);
}

char* writeGeneralNumberText(char* out, double value)
{
    if (value == 0.0) { // also the negative zero
        *out = '0';
        return out + 1;
    }
    // 15 significant digits in scientific form: d.dddddddddddddde+XX
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const char* p = buf;
    const char* end = res.ptr;
    if (*p == '-') {
        *out++ = '-';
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
        out = copy(out, "0.", 2);
        out = fill(out, static_cast<std::size_t>(-exponent - 1), '0');
        return copy(out, digits, count);
    }
    if (exponent + 1 >= count) {
        out = copy(out, digits, count);
        return fill(out, static_cast<std::size_t>(exponent + 1 - count), '0');
    }
    out = copy(out, digits, exponent + 1);
    *out++ = '.';
    return copy(out, digits + exponent + 1, count - exponent - 1);
}

void appendNumberText(std::string& out, double value)
{
    char buf[kMaxNumberText];
    out.append(buf, writeNumberText(buf, value));
}

void appendGeneralNumberText(std::string& out, double value)
{
    char buf[kMaxNumberText];
    out.append(buf, writeGeneralNumberText(buf, value));
}

std::string numberText(double value)
{
    std::string s;
    appendNumberText(s, value);
    return s;
}

} // namespace kavro
