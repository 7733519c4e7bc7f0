/*
 * Checks that convertInput turns a box's text into a double by its own rules. It reads the leading
 * number and skips blanks anywhere inside it, stops at a comma, an exponent letter or any other
 * character, gives 0 when no digit leads, and ignores the C locale.
 */
#include "frame/input.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

struct Conversion {
    const char* text;
    double value;
};

TEST(InputConversion, ReadsTheLeadingNumber)
{
    const Conversion table[] = {
        {"", 0},       {"-", 0},          {".", 0},        {"1,5", 1},      {"1 000", 1000},
        {" -2.5 ", -2.5}, {"\t3\t", 3},   {"2.5.1", 2.5},  {".5", 0.5},     {"+3", 3},
        {"MM12", 0},   {"12MM", 12},      {"1E5", 1},      {"0x10", 0},     {"5.", 5},
        {"- 7", -7},   {"+-3", 0},        {"--3", 0},      {"-.25", -0.25}, {"ÇAP", 0},
        {"1 2.3 4", 12.34},
    };
    for (const auto& c : table)
        EXPECT_EQ(kavro::convertInput(c.text), c.value) << "text: \"" << c.text << "\"";
}

TEST(InputConversion, MinusZeroIsZero)
{
    // EXPECT_EQ cannot tell -0.0 from 0.0, since the two compare equal.
    const double v = kavro::convertInput("-0");
    EXPECT_EQ(v, 0.0); // every check for 0 refuses it
}

TEST(InputConversion, LongDigitStringsRoundToNearestDouble)
{
    EXPECT_EQ(kavro::convertInput("1234567890123456789012345"), 1234567890123456789012345.0);
    EXPECT_EQ(kavro::convertInput("0.1000000000000000055511151231257827"), 0.1);
    // Too many digits overflow to infinity, and too tiny a fraction underflows to 0.
    EXPECT_TRUE(std::isinf(kavro::convertInput(std::string(400, '9'))));
    EXPECT_EQ(kavro::convertInput("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(InputConversion, IgnoresTheLocale)
{
    // The windows' toolkit sets the user's locale; a comma locale must not
    // change what "2.5" means.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied because the string that setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string saved = old ? old : "C";
    // When neither locale is installed, the checks are skipped.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) {
        EXPECT_EQ(kavro::convertInput("2.5"), 2.5);
        EXPECT_EQ(kavro::convertInput("2,5"), 2);
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
