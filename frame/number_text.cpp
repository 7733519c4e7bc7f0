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

// "00" to "99", two characters each.
constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

char* writePair(char* out, unsigned pair)
{
    std::memcpy(out, kPairs + 2 * pair, 2);
    return out + 2;
}

// Writes a whole number, two digits at a time from its end.
char* writeWhole(char* out, unsigned long long u)
{
    if (u < 10) {
        *out = static_cast<char>('0' + u);
        return out + 1;
    }
    if (u < 100)
        return writePair(out, static_cast<unsigned>(u));
    int digits = 3;
    for (unsigned long long bound = 1000; u >= bound && digits < 20; bound *= 10)
        ++digits;
    char* const end = out + digits;
    char* p = end;
    while (u >= 100) {
        p -= 2;
        writePair(p, static_cast<unsigned>(u % 100));
        u /= 100;
    }
    if (u >= 10)
        writePair(p - 2, static_cast<unsigned>(u));
    else
        p[-1] = static_cast<char>('0' + u);
    return end;
}

// Writes n / 1000 for a whole number n of thousandths, |n| < 10^15: the
// whole part, then up to three decimals without their trailing zeros.
char* writeThousandths(char* out, long long n)
{
    if (n < 0)
        *out++ = '-';
    const unsigned long long u =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    out = writeWhole(out, u / 1000);
    const auto fraction = static_cast<unsigned>(u % 1000);
    if (fraction == 0)
        return out;
    *out++ = '.';
    *out = static_cast<char>('0' + fraction / 100);
    const unsigned rest = fraction % 100;
    if (rest == 0)
        return out + 1;
    writePair(out + 1, rest);
    return out + (rest % 10 == 0 ? 2 : 3);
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
