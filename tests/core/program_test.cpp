#include "frame/program.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kavro {
namespace {

// Lines far longer than the room a program sets aside at first, so that its
// memory is made ready again and moved in the middle of lines.
TEST(Program, LongLinesKeepEveryCharacter)
{
    const double big = -std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::string word(1000, 'W');
    Program p(600, 600 * 2000);
    std::string expected;
    for (int i = 0; i < 600; ++i) {
        p.add("G1X", big, std::string_view(word), tiny, "F", 0.5 * i);
        expected += "G1X" + numberText(big) + word + numberText(tiny) + "F" + numberText(0.5 * i) + "\r\n";
    }
    EXPECT_EQ(p.text(), expected);
    EXPECT_EQ(p.lines(), 600u);
    EXPECT_EQ(p.release(), expected);
    EXPECT_EQ(p.text(), "");
}

// A refused line leaves nothing of itself behind.
TEST(Program, RefusedLineWritesNothing)
{
    Program p(2);
    p.add("G0X", 1.5);
    EXPECT_THROW(p.add("G1X", 2.0, "Y", std::numeric_limits<double>::quiet_NaN()), ProgramRefused);
    EXPECT_THROW(p.add("G1X", std::numeric_limits<double>::infinity()), ProgramRefused);
    p.add("M30");
    EXPECT_THROW(p.add("%"), ProgramRefused);
    EXPECT_EQ(p.text(), "G0X1.5\r\nM30\r\n");
    EXPECT_EQ(p.lines(), 2u);
}

// The byte bound: a line that would take the program past it is refused
// whole, one that ends exactly on it is written.
TEST(Program, LineBeyondTheByteBoundIsRefused)
{
    Program p(100, 20);
    p.add("G0X", 1.5); // 8 bytes with CR LF
    EXPECT_THROW(p.add("G1X", 1234.5, "Y", 1.0), ProgramRefused); // 15 more
    p.add("G1X", 1234.5, "Y"); // 12 more: 20
    EXPECT_THROW(p.add("%"), ProgramRefused);
    EXPECT_EQ(p.text(), "G0X1.5\r\nG1X1234.5Y\r\n");
    EXPECT_EQ(p.lines(), 2u);
}

} // namespace
} // namespace kavro
