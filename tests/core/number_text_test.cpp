#include "frame/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct Text {
    double value;
    const char* text;
};

TEST(NumberText, PlainDecimalWithoutTrailingZeros)
{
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
                             std::numeric_limits<double>::denorm_min(), 1e-300, 9.999999999999999e22};
    for (double v : values) {
        const std::string s = kavro::numberText(v);
        EXPECT_EQ(s.find_first_not_of("-.0123456789"), std::string::npos) << s;
        EXPECT_NE(s.back(), '.');
    }
    EXPECT_EQ(kavro::numberText(std::numeric_limits<double>::max()).size(), 309u);
}

TEST(CoordinateRounding, ThreeDecimalsHalfToEven)
{
    const Text table[] = {
        {4.0 + 1.0 / 6.0, "4.167"}, {0.0625, "0.062"}, {0.1875, "0.188"}, {-2.0004, "-2"},
        {-0.0004, "0"},             {7.5, "7.5"},      {100.0 / 6.0, "16.667"},
    };
    for (const auto& t : table)
        EXPECT_EQ(kavro::numberText(kavro::roundCoord(t.value)), t.text) << t.value;
}

} // namespace
