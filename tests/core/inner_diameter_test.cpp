#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& innerDiameter() { return circular::innerDiameterForm(); }

// An opening of 20 widened to a hole of 40, 2 deep in steps of 1, tool 10,
// side step 4, feeds 100, 10 and 500 on the circles, coolant on, spindle
// right at 800: the boxes each case changes.
BoxTexts hole40(const Changes& changes = {})
{
    return changed(boxes({{5, "-2"}, {4, "1"}, {2, "40"}, {3, "20"}, {9, "10"}, {7, "4"}, {6, "100"}, {8, "10"},
                        {10, "500"}, {11, "0"}, {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

// Its program on plane code 1.
const std::string kHole40 =
    "G17 M08 M03 S800 G0X5Y0 Z0 "
    "G1Z-1F10 G1X5F100 G2X5I-5J0F500 G1X8.333F100 G2X8.333I-8.333J0F500 G1X11.667F100 G2X11.667I-11.667J0F500 "
    "G1X15F100 G2X15I-15J0F500 G2X11.667I-1.667J0F500 G0Z-0.5 G0X5Y0 "
    "G1Z-2F10 G1X5F100 G2X5I-5J0F500 G1X8.333F100 G2X8.333I-8.333J0F500 G1X11.667F100 G2X11.667I-11.667J0F500 "
    "G1X15F100 G2X15I-15J0F500 G2X11.667I-1.667J0F500 G0Z-1.5 G0X5Y0 "
    "G0Z0 M09 M05 M30 %";

TEST(InnerDiameter, Hole40FillsPaneAndProgramFile)
{
    TempDrive drive;
    const Outcome o = generate(innerDiameter(), hole40(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kHole40));
    EXPECT_EQ(readFile(drive.programFile()), programText(kHole40) + "\r\n");
}

TEST(InnerDiameter, WholeProgramsOfTheVariants)
{
    const std::string g3 = replaceAll(kHole40, "G2X", "G3X");
    expectPrograms(innerDiameter(), hole40(), {
        {"plane code 3: depth along Y, negated", 3, {},
         "G18 M08 M03 S800 G0X5Z0 Y0 "
         "G1Y1F10 G1X5F100 G2X5I-5K0F500 G1X8.333F100 G2X8.333I-8.333K0F500 G1X11.667F100 "
         "G2X11.667I-11.667K0F500 G1X15F100 G2X15I-15K0F500 G2X11.667I-1.667K0F500 G0Y0.5 G0X5Z0 "
         "G1Y2F10 G1X5F100 G2X5I-5K0F500 G1X8.333F100 G2X8.333I-8.333K0F500 G1X11.667F100 "
         "G2X11.667I-11.667K0F500 G1X15F100 G2X15I-15K0F500 G2X11.667I-1.667K0F500 G0Y1.5 G0X5Z0 "
         "G0Y0 M09 M05 M30 %"},
        {"plane code 4: rings along Z, depth along X", 4, {},
         "G19 M08 M03 S800 G0Z5Y0 X0 "
         "G1X-1F10 G1Z5F100 G2Z5K-5J0F500 G1Z8.333F100 G2Z8.333K-8.333J0F500 G1Z11.667F100 "
         "G2Z11.667K-11.667J0F500 G1Z15F100 G2Z15K-15J0F500 G2Z11.667K-1.667J0F500 G0X-0.5 G0Z5Y0 "
         "G1X-2F10 G1Z5F100 G2Z5K-5J0F500 G1Z8.333F100 G2Z8.333K-8.333J0F500 G1Z11.667F100 "
         "G2Z11.667K-11.667J0F500 G1Z15F100 G2Z15K-15J0F500 G2Z11.667K-1.667J0F500 G0X-1.5 G0Z5Y0 "
         "G0X0 M09 M05 M30 %"},
        // The tool fills the opening: entry and plunge on the work origin,
        // the first ring of radius 0; the last level clamped.
        {"start diameter equal to the tool, clamped last level", 1, {{3, "10"}, {5, "-2.5"}},
         "G17 M08 M03 S800 G0X0Y0 Z0 "
         "G1Z-1F10 G1X0F100 G2X0I0J0F500 G1X3.75F100 G2X3.75I-3.75J0F500 G1X7.5F100 G2X7.5I-7.5J0F500 "
         "G1X11.25F100 G2X11.25I-11.25J0F500 G1X15F100 G2X15I-15J0F500 G2X11.25I-1.875J0F500 G0Z-0.5 G0X0Y0 "
         "G1Z-2F10 G1X0F100 G2X0I0J0F500 G1X3.75F100 G2X3.75I-3.75J0F500 G1X7.5F100 G2X7.5I-7.5J0F500 "
         "G1X11.25F100 G2X11.25I-11.25J0F500 G1X15F100 G2X15I-15J0F500 G2X11.25I-1.875J0F500 G0Z-1.5 G0X0Y0 "
         "G1Z-2.5F10 G1X0F100 G2X0I0J0F500 G1X3.75F100 G2X3.75I-3.75J0F500 G1X7.5F100 G2X7.5I-7.5J0F500 "
         "G1X11.25F100 G2X11.25I-11.25J0F500 G1X15F100 G2X15I-15J0F500 G2X11.25I-1.875J0F500 G0Z-2 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        // Entry and return write the start radius as computed, the first
        // ring rounded.
        {"start radius with more than three decimals", 1, {{3, "20.0015"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X5.00075Y0 Z0 "
         "G1Z-1F10 G1X5.001F100 G2X5.001I-5.001J0F500 G1X8.334F100 G2X8.334I-8.334J0F500 G1X11.667F100 "
         "G2X11.667I-11.667J0F500 G1X15F100 G2X15I-15J0F500 G2X11.667I-1.667J0F500 G0Z-0.5 G0X5.00075Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"radial width below the side step: the start ring and the wall", 1,
         {{2, "20"}, {3, "12"}, {7, "10"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X1Y0 Z0 "
         "G1Z-1F10 G1X1F100 G2X1I-1J0F500 G1X5F100 G2X5I-5J0F500 G2X1I-2J0F500 G0Z-0.5 G0X1Y0 "
         "G0Z0 M09 M05 M30 %"},
        // Rings 0.00009 apart run up to 0.0001 past the final radius of
        // 0.0009: seven rings where the pass count gives six.
        {"pass spacing below the tolerance", 1,
         {{2, "20.0009"}, {3, "20"}, {9, "19.9991"}, {7, "0.0001"}, {4, "5"}},
         "G17 M08 M03 S800 G0X0.000450000000000728Y0 Z0 "
         "G1Z-2F10 G1X0F100 G2X0I0J0F500 G1X0.001F100 G2X0.001I-0.001J0F500 G1X0.001F100 G2X0.001I-0.001J0F500 "
         "G1X0.001F100 G2X0.001I-0.001J0F500 G1X0.001F100 G2X0.001I-0.001J0F500 G1X0.001F100 "
         "G2X0.001I-0.001J0F500 G1X0.001F100 G2X0.001I-0.001J0F500 G2X0.001I0J0F500 "
         "G0Z-1.5 G0X0.000450000000000728Y0 G0Z0 M09 M05 M30 %"},
        {"negative depth step", 1, {{4, "-1"}}, kHole40},
        {"cut direction 1", 1, {{11, "1"}}, g3},
        {"cut direction -1", 1, {{11, "-1"}}, g3},
        {"cut direction 2.5", 1, {{11, "2.5"}}, g3},
        {"empty arc feed, no speed, odd header fields", 1, {{10, ""}, {13, ""}, {14, "2"}, {12, "0.5"}},
         replaceAll(replaceAll(kHole40, "F500", "F0"), "G17 M08 M03 S800", "G17 S0")},
    });
}

TEST(InnerDiameter, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    expectRefusals(innerDiameter(), hole40(), {
        // The start diameter is checked against the tool before it is
        // checked for 0: an empty start box with a tool typed.
        {{{3, ""}}, 0, Outcome::Invalid, "BAŞLAMA ÇAPI TAKIM ÇAPINDAN KÜÇÜK OLAMAZ"},
        {{{3, "9.999"}}, 0, Outcome::Invalid, "BAŞLAMA ÇAPI TAKIM ÇAPINDAN KÜÇÜK OLAMAZ"},
        {{{3, ""}, {9, ""}}, 0, Outcome::Invalid, "BAŞLANGIÇ DAİRESİNİN ÇAPI 0 OLAMAZ"},
        {{{3, "40.0001"}}, 0, Outcome::Invalid, "BAŞLANGIÇ DAİRESİNİN ÇAPI,DELİK ÇAPINDAN BÜYÜK OLAMAZ"},
        {{{2, ""}}, 0, Outcome::Invalid, "BAŞLANGIÇ DAİRESİNİN ÇAPI,DELİK ÇAPINDAN BÜYÜK OLAMAZ"},
        // Only a start diameter below 0 lets an empty hole box reach its check.
        {{{2, ""}, {3, "-5"}, {9, "-10"}}, 0, Outcome::Invalid, "DAİRENİN ÇAPI 0 OLAMAZ"},
        {{{5, "-"}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "2"}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 0, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, "x"}}, 0, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{7, "-"}}, 0, Outcome::Invalid, "YANA ADIM DEĞERİ 0 OLAMAZ"},
        {{{7, "10.5"}}, 0, Outcome::Invalid, "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ"},
        {{{6, ""}}, 0, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, "0"}}, 0, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        // The plane check comes last: the rest may be harmful.
        {{{3, "40"}, {10, ""}, {11, "7"}, {14, "5"}, {12, "5"}, {13, ""}}, 0, Outcome::Invalid,
         "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        // Past the chain: sizes below 0, in the chain's order. A negative
        // start diameter gets through only with a tool and side step below 0.
        {{{3, "-5"}, {9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "BAŞLANGIÇ DAİRESİNİN ÇAPI EKSİ OLAMAZ"},
        {{{9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        {{{7, "-4"}}, 1, Outcome::Harmful, "YANA ADIM DEĞERİ EKSİ OLAMAZ"},
        // An opening as wide as the hole: rings 0 apart, without end.
        {{{3, "40"}}, 1, Outcome::Harmful, "BAŞLANGIÇ DAİRESİNİN ÇAPI,DELİK ÇAPINA EŞİT OLAMAZ"},
        {{{2, "10"}, {3, "10"}}, 2, Outcome::Harmful, "BAŞLANGIÇ DAİRESİNİN ÇAPI,DELİK ÇAPINA EŞİT OLAMAZ"},
        // Steps so small that the program would be enormous or endless.
        {{{7, "0.00001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{4, "0.0000000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{4, "0.0000000000000000000001"}, {5, "-1000"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

TEST(InnerDiameter, FreshFormShowsItsDefaultsAndFirstMessage)
{
    EXPECT_EQ(innerDiameter().readOrder(), (std::vector<int>{5, 4, 2, 3, 9, 7, 6, 8, 10, 11, 14, 12, 13}));
    TempDrive drive;
    // Nothing typed: start and tool diameter both 0.
    const Outcome fresh = generate(innerDiameter(), {}, 0, drive.path(), nullptr);
    EXPECT_EQ(fresh.kind, Outcome::Invalid);
    EXPECT_EQ(fresh.message, "BAŞLANGIÇ DAİRESİNİN ÇAPI 0 OLAMAZ");
    // The defaults with the empty boxes typed, the speed left empty.
    const Outcome done = generate(innerDiameter(), boxes({{2, "40"}, {3, "20"}, {9, "10"}, {7, "4"}, {5, "-2"}}), 1,
                                  drive.path(), nullptr);
    ASSERT_EQ(done.kind, Outcome::Done) << done.message;
    EXPECT_EQ(*done.pane, programText(replaceAll(kHole40, "S800", "S0")));
}

} // namespace
} // namespace kavro::test
