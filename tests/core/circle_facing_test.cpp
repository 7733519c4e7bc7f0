/*
 * Checks the circle facing form end to end: generate turns a map of box texts and a plane code
 * into an Outcome, and the tests compare its pane and program file with whole expected programs.
 * circle40 gives a full set of box texts that each case edits through changed, and kCircle40 is
 * their program on plane code 1. The refusal table lists inputs in the order generate checks them,
 * invalid ones first, harmful ones after. The last test ties the form's default texts and read
 * order to that chain.
 */
#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& facing() { return circular::circleFacingForm(); }

// A circle of 40 faced 2 deep in steps of 1, tool 10, side step 8, feeds
// 100, 10 and 500 on the circles, coolant on, spindle right at 1000: the
// boxes each case changes.
BoxTexts circle40(const Changes& changes = {})
{
    // Box 5 holds the final depth, 4 the depth step, 2 the circle diameter, 9 the tool, 7 the side
    // step, 6, 8 and 10 the feeds, 11 the cut direction, 14 coolant, 12 the spindle direction and
    // 13 the speed, as the cases below use them.
    return changed(boxes({{5, "-2"}, {4, "1"}, {2, "40"}, {9, "10"}, {7, "8"}, {6, "100"}, {8, "10"}, {10, "500"},
                        {11, "0"}, {14, "1"}, {12, "0"}, {13, "1000"}}),
                   changes);
}

// Its program on plane code 1.
const std::string kCircle40 =
    "G17 M08 M03 S1000 G0X0Y0 Z0 "
    "G1Z-1F10 G1X5.417F100 G2X5.417I-5.417J0F500 G1X10.833F100 G2X10.833I-10.833J0F500 "
    "G1X16.25F100 G2X16.25I-16.25J0F500 G2X10.833I-2.708J0F500 G0Z-0.5 G0X0Y0 "
    "G1Z-2F10 G1X5.417F100 G2X5.417I-5.417J0F500 G1X10.833F100 G2X10.833I-10.833J0F500 "
    "G1X16.25F100 G2X16.25I-16.25J0F500 G2X10.833I-2.708J0F500 G0Z-1.5 G0X0Y0 "
    "G0Z0 M09 M05 M30 %";

TEST(CircleFacing, Circle40FillsPaneAndProgramFile)
{
    TempDrive drive;
    // The expected rings: the final radius 16.25 is (40 - 10) / 2 plus 10 / 8. 16.25 / 8 rounds
    // down to 2, and one more gives 3 rings 16.25 / 3 = 5.417 apart. A lead-out half circle of
    // radius 2.708 then steps back one spacing to 10.833, before a lift of 0.5 and a return to the
    // centre.
    const Outcome o = generate(facing(), circle40(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kCircle40));
    // The file holds the pane with one more CRLF at its end.
    EXPECT_EQ(readFile(drive.programFile()), programText(kCircle40) + "\r\n");
}

// Each case gives its name, its plane code, its changes to circle40 and its whole expected
// program.
TEST(CircleFacing, WholeProgramsOfTheVariants)
{
    // Every arc, rings and lead-out alike, turns G3 when the cut direction is anything but 0 or
    // empty, as the cut direction cases expect.
    const std::string g3 = replaceAll(kCircle40, "G2X", "G3X");
    // In the last case coolant 2 and spindle 0.5 drop M08 and M03 from the header, yet the footer
    // still writes M09 M05.
    expectPrograms(facing(), circle40(), {
        {"plane code 3: depth along Y, negated", 3, {},
         "G18 M08 M03 S1000 G0X0Z0 Y0 "
         "G1Y1F10 G1X5.417F100 G2X5.417I-5.417K0F500 G1X10.833F100 G2X10.833I-10.833K0F500 "
         "G1X16.25F100 G2X16.25I-16.25K0F500 G2X10.833I-2.708K0F500 G0Y0.5 G0X0Z0 "
         "G1Y2F10 G1X5.417F100 G2X5.417I-5.417K0F500 G1X10.833F100 G2X10.833I-10.833K0F500 "
         "G1X16.25F100 G2X16.25I-16.25K0F500 G2X10.833I-2.708K0F500 G0Y1.5 G0X0Z0 "
         "G0Y0 M09 M05 M30 %"},
        {"plane code 4: rings along Z, depth along X", 4, {},
         "G19 M08 M03 S1000 G0Z0Y0 X0 "
         "G1X-1F10 G1Z5.417F100 G2Z5.417K-5.417J0F500 G1Z10.833F100 G2Z10.833K-10.833J0F500 "
         "G1Z16.25F100 G2Z16.25K-16.25J0F500 G2Z10.833K-2.708J0F500 G0X-0.5 G0Z0Y0 "
         "G1X-2F10 G1Z5.417F100 G2Z5.417K-5.417J0F500 G1Z10.833F100 G2Z10.833K-10.833J0F500 "
         "G1Z16.25F100 G2Z16.25K-16.25J0F500 G2Z10.833K-2.708J0F500 G0X-1.5 G0Z0Y0 "
         "G0X0 M09 M05 M30 %"},
        {"one ring; the lead-out ends on the centre", 1, {{2, "10"}, {9, "10"}, {7, "8"}},
         "G17 M08 M03 S1000 G0X0Y0 Z0 "
         "G1Z-1F10 G1X1.25F100 G2X1.25I-1.25J0F500 G2X0I-0.625J0F500 G0Z-0.5 G0X0Y0 "
         "G1Z-2F10 G1X1.25F100 G2X1.25I-1.25J0F500 G2X0I-0.625J0F500 G0Z-1.5 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"final radius a whole multiple of the side step", 1, {{2, "38"}, {9, "8"}, {7, "8"}, {4, "2"}},
         "G17 M08 M03 S1000 G0X0Y0 Z0 "
         "G1Z-2F10 G1X5.333F100 G2X5.333I-5.333J0F500 G1X10.667F100 G2X10.667I-10.667J0F500 "
         "G1X16F100 G2X16I-16J0F500 G2X10.667I-2.667J0F500 G0Z-1.5 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"clamped last level", 1, {{5, "-2.5"}, {2, "10"}},
         "G17 M08 M03 S1000 G0X0Y0 Z0 "
         "G1Z-1F10 G1X1.25F100 G2X1.25I-1.25J0F500 G2X0I-0.625J0F500 G0Z-0.5 G0X0Y0 "
         "G1Z-2F10 G1X1.25F100 G2X1.25I-1.25J0F500 G2X0I-0.625J0F500 G0Z-1.5 G0X0Y0 "
         "G1Z-2.5F10 G1X1.25F100 G2X1.25I-1.25J0F500 G2X0I-0.625J0F500 G0Z-2 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"depth step past the final depth: one level", 1, {{4, "-7"}, {2, "10"}},
         "G17 M08 M03 S1000 G0X0Y0 Z0 "
         "G1Z-2F10 G1X1.25F100 G2X1.25I-1.25J0F500 G2X0I-0.625J0F500 G0Z-1.5 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        // Rings 0.000075 apart run up to 0.0001 past the final radius of
        // 0.00015: a third ring at 0.000225.
        {"pass spacing below the tolerance", 1, {{2, "0.0009"}, {9, "0.0008"}, {7, "0.0001"}, {4, "5"}},
         "G17 M08 M03 S1000 G0X0Y0 Z0 "
         "G1Z-2F10 G1X0F100 G2X0I0J0F500 G1X0F100 G2X0I0J0F500 G1X0F100 G2X0I0J0F500 G2X0I0J0F500 "
         "G0Z-1.5 G0X0Y0 G0Z0 M09 M05 M30 %"},
        {"negative depth step", 1, {{4, "-1"}}, kCircle40},
        {"side step equal to the tool", 1, {{2, "10"}, {7, "10"}, {5, "-1"}},
         "G17 M08 M03 S1000 G0X0Y0 Z0 "
         "G1Z-1F10 G1X1.25F100 G2X1.25I-1.25J0F500 G2X0I-0.625J0F500 G0Z-0.5 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"cut direction 1", 1, {{11, "1"}}, g3},
        {"cut direction 2", 1, {{11, "2"}}, g3},
        {"cut direction -1", 1, {{11, "-1"}}, g3},
        {"cut direction 0.5", 1, {{11, "0.5"}}, g3},
        {"empty cut direction", 1, {{11, ""}}, kCircle40},
        {"empty arc feed, negative feeds, no speed, odd header fields", 1,
         {{10, ""}, {6, "-100"}, {8, "-10"}, {13, ""}, {14, "2"}, {12, "0.5"}},
         replaceAll(replaceAll(replaceAll(replaceAll(kCircle40, "F500", "F0"), "F100", "F-100"), "F10 ", "F-10 "),
                    "G17 M08 M03 S1000", "G17 S0")},
    });
}

TEST(CircleFacing, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    // Each row edits circle40. The plane code 0 rows are refused as invalid, and the rows with
    // plane codes 1 and 5 pass the chain and are refused as harmful. 7.5 is three quarters of the
    // tool 10, and 6 is three quarters of the tool 8.
    expectRefusals(facing(), circle40(), {
        // A fresh form: the empty boxes and "-" convert to 0.
        {{{2, ""}, {9, ""}, {7, ""}, {5, "-"}, {4, "1"}, {13, ""}}, 0, Outcome::Invalid, "DAİRENİN ÇAPI 0 OLAMAZ"},
        {{{9, ""}, {7, ""}, {5, "-"}, {13, ""}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "2"}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 0, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, "x"}}, 0, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{7, "-"}}, 0, Outcome::Invalid, "YANA ADIM DEĞERİ 0 OLAMAZ"},
        {{{7, "10.5"}}, 0, Outcome::Invalid, "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ"},
        {{{6, ""}}, 0, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, "0"}}, 0, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        // The plane check comes last: every other box may be harmful.
        {{{2, "-40"}, {10, ""}, {11, "7"}, {14, "5"}, {12, "5"}, {13, ""}}, 0, Outcome::Invalid,
         "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        // Past the chain: sizes that are negative, in the chain's order.
        {{{2, "-40"}, {9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "DAİRENİN ÇAPI EKSİ OLAMAZ"},
        {{{9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        {{{7, "-8"}}, 1, Outcome::Harmful, "YANA ADIM DEĞERİ EKSİ OLAMAZ"},
        // A circle of at most three quarters of the tool leaves no ring.
        {{{2, "7.5"}}, 1, Outcome::Harmful, "TAKIM ÇAPI DAİRE ÇAPINA GÖRE ÇOK BÜYÜK"},
        {{{2, "6"}, {9, "8"}}, 5, Outcome::Harmful, "TAKIM ÇAPI DAİRE ÇAPINA GÖRE ÇOK BÜYÜK"},
        {{{2, "0.5"}}, 1, Outcome::Harmful, "TAKIM ÇAPI DAİRE ÇAPINA GÖRE ÇOK BÜYÜK"},
        // Just past that, the rings are so close that the program would be
        // enormous.
        {{{2, "7.5000000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
        {{{10, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

TEST(CircleFacing, FreshFormShowsItsDefaultsAndFirstMessage)
{
    // The depth starts as a bare minus and the diameter starts empty, both reading as 0. The feed
    // defaults equal circle40's feeds.
    EXPECT_EQ(facing().defaultText(5), "-");
    EXPECT_EQ(facing().defaultText(4), "1");
    EXPECT_EQ(facing().defaultText(6), "100");
    EXPECT_EQ(facing().defaultText(8), "10");
    EXPECT_EQ(facing().defaultText(10), "500");
    EXPECT_EQ(facing().defaultText(2), "");
    EXPECT_EQ(facing().readOrder(), (std::vector<int>{5, 4, 2, 9, 7, 6, 8, 10, 11, 14, 12, 13}));

    // Nothing typed, no plane button: the first check of the chain.
    TempDrive drive;
    // An empty map leaves every box at its default text.
    const Outcome fresh = generate(facing(), {}, 0, drive.path(), nullptr);
    EXPECT_EQ(fresh.kind, Outcome::Invalid);
    EXPECT_EQ(fresh.message, "DAİRENİN ÇAPI 0 OLAMAZ");
    // The defaults with the three empty boxes typed pass all but the plane.
    const Outcome noPlane = generate(facing(), boxes({{2, "40"}, {9, "10"}, {7, "8"}, {5, "-2"}}), 0, drive.path(),
                                     nullptr);
    EXPECT_EQ(noPlane.message, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !");
    // Neither refusal writes the program file.
    EXPECT_FALSE(std::filesystem::exists(drive.programFile()));
    // Besides the boxes typed for noPlane, only the speed differs from circle40's texts. The other
    // defaults already match them, so the program is kCircle40.
    const Outcome done = generate(facing(), boxes({{2, "40"}, {9, "10"}, {7, "8"}, {5, "-2"}, {13, "1000"}}), 1,
                                  drive.path(), nullptr);
    ASSERT_EQ(done.kind, Outcome::Done) << done.message;
    EXPECT_EQ(*done.pane, programText(kCircle40));
}

} // namespace
} // namespace kavro::test
