/*
 * Checks numberText, which writes a double as plain decimal text: an optional minus, digits and an
 * optional point, with no exponent, no trailing zeros and no more than kMaxNumberText characters,
 * and with -0 written as 0. Whole thousandths take a separate path, so one test compares
 * numberText with appendGeneralNumberText over edge, random and coordinate-like values. roundCoord
 * rounds to three decimals before the value is written.
 */
#include "frame/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Text {
    double value;
    const char* text;
};

TEST(NumberText, PlainDecimalWithoutTrailingZeros)
{
    // Large and tiny values keep fifteen significant digits and pad with zeros. For example,
    // 123456789012345678 becomes 123456789012346000, and -0.9999999999999998 rounds up to -1.
    const Text table[] = {
        {2, "2"},
        {-20, "-20"},
        {1000000, "1000000"},
        {2.5, "2.5"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"},
        {1e-7, "0.0000001"},
        {-0.0, "0"},
        {0.0, "0"},
        {1.3877787807814457e-16, "0.000000000000000138777878078145"},
        {-0.9999999999999998, "-1"},
        {123456789012345678.0, "123456789012346000"},
        {1e21, "1000000000000000000000"},
        {4.167, "4.167"},
        {std::numeric_limits<double>::denorm_min(), ""}, // checked below
    };
    for (const auto& t : table) {
        if (*t.text == 0)
            continue;
        EXPECT_EQ(kavro::numberText(t.value), t.text) << t.value;
    }
}

TEST(NumberText, NeverAnExponentOrOtherCharacters)
{
    const double values[] = {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(), 1e-300, 9.999999999999999e22,
                             -std::numeric_limits<double>::denorm_min()};
    for (double v : values) {
        const std::string s = kavro::numberText(v);
        EXPECT_EQ(s.find_first_not_of("-.0123456789"), std::string::npos) << s;
        EXPECT_NE(s.back(), '.');
        EXPECT_LE(s.size(), kavro::kMaxNumberText) << s;
    }
    // The largest double is an integer, so its text is its 309 whole digits without a point.
    EXPECT_EQ(kavro::numberText(std::numeric_limits<double>::max()).size(), 309u);
}

// Whole numbers of thousandths take a path of their own: its texts, at the
// edges of that path, and on both sides of them.
TEST(NumberText, WholeThousandths)
{
    const Text table[] = {
        {0.001, "0.001"},
        {-0.001, "-0.001"},
        {0.01, "0.01"},
        {0.1, "0.1"},
        {0.05, "0.05"},
        {0.005, "0.005"},
        {-0.5, "-0.5"},
        {10.2, "10.2"},
        {10.02, "10.02"},
        {10.002, "10.002"},
        {-123.45, "-123.45"},
        {1000000, "1000000"},
        {500, "500"},
        {999999999999.999, "999999999999.999"},
        {-999999999999.999, "-999999999999.999"},
        {1e12, "1000000000000"},
        {9007199254740.992, "9007199254740.99"}, // beyond 15 digits: rounded
        {0.0005, "0.0005"},
        {0.0015, "0.0015"},
    };
    for (const auto& t : table)
        EXPECT_EQ(kavro::numberText(t.value), t.text) << t.value;
}

// The text must not depend on which path writes it.
TEST(NumberText, BothPathsAgree)
{
    // 999999999999.999, just below 1e15 / 1000, is the largest value with three decimals that fits
    // in fifteen digits. These values sit on either side of it and of 2^53 thousandths.
    std::vector<double> values = {
        0.0,
        -0.0,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::epsilon(),
        1e15,
        1e15 / 1000,
        1e15 / 1000 - 0.001,
        1e16 / 1000,
        9007199254740992.0 / 1000,
        0.1 + 0.2,
        1.0 / 3,
        2.0 / 3,
    };
    // Halves at every magnitude, ties of the third decimal, and their
    // neighbours one step of the double away.
    for (double scale = 1e-9; scale < 1e17; scale *= 10) {
        for (double k : {0.5, 1.5, 2.5, 12.5, 0.0005, 0.0015, 0.0025, 1.0625}) {
            const double v = k * scale;
            values.push_back(v);
            // These add one representable step toward zero and one toward positive infinity.
            values.push_back(std::nextafter(v, 0.0));
            values.push_back(std::nextafter(v, 1e300));
        }
    }
    std::mt19937_64 random(20261217);
    // Any finite double, by its bits.
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double v;
        // memcpy reinterprets the 64 random bits as a double, and NaNs and infinities are dropped.
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    // Rounded coordinates and the sums, products and steps that give them.
    std::uniform_real_distribution<double> span(-100000, 100000);
    // These are up to fifteen digits of thousandths, so dividing by 1000 gives three-decimal
    // values at the edge of fifteen significant digits.
    std::uniform_int_distribution<long long> thousandths(-999999999999999LL, 999999999999999LL);
    for (int i = 0; i < 100000; ++i) {
        const double v = span(random);
        values.push_back(v);
        values.push_back(kavro::roundCoord(v));
        values.push_back(kavro::roundCoord(v / 977));
        values.push_back(static_cast<double>(thousandths(random)) / 1000);
        values.push_back(static_cast<double>(thousandths(random) % 100000000) / 1000 * 3);
        values.push_back(std::trunc(v) + 0.5);
    }
    for (double v : values) {
        // Each value is checked with both signs, which also covers -0.0.
        for (double signed_ : {v, -v}) {
            std::string general;
            kavro::appendGeneralNumberText(general, signed_);
            // hexfloat prints the exact bits of a failing value, and ASSERT stops at the first
            // mismatch instead of reporting thousands.
            ASSERT_EQ(kavro::numberText(signed_), general) << std::hexfloat << signed_;
        }
    }
}

TEST(CoordinateRounding, ThreeDecimalsHalfToEven)
{
    // 0.0625 and 0.1875 are exact binary ties, so half to even gives 0.062 and 0.188. -0.0004
    // rounds to zero, which is written as 0 whatever its sign.
    const Text table[] = {
        {4.0 + 1.0 / 6.0, "4.167"}, {0.0625, "0.062"}, {0.1875, "0.188"}, {-2.0004, "-2"},
        {-0.0004, "0"},             {7.5, "7.5"},      {100.0 / 6.0, "16.667"},
    };
    for (const auto& t : table)
        EXPECT_EQ(kavro::numberText(kavro::roundCoord(t.value)), t.text) << t.value;
}

} // namespace
