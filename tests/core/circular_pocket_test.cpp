#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& circularPocket() { return circular::circularPocketForm(); }

// A pocket of 40 cleared 2 deep in steps of 1, tool 10, side step 8, feeds
// 100, 10 and 500 on the circles, coolant on, spindle right at 1000: the
// boxes each case changes.
BoxTexts pocket40(const Changes& changes = {})
{
    return changed(boxes({{5, "-2"}, {4, "1"}, {2, "40"}, {9, "10"}, {7, "8"}, {6, "100"}, {8, "10"}, {10, "500"},
                        {11, "0"}, {14, "1"}, {12, "0"}, {13, "1000"}}),
                   changes);
}

// Its program on plane code 1: the tool's edge on the wall on the last ring.
const std::string kPocket40 =
    "G17 M08 M03 S1000 G0X0Y0 Z0 "
    "G1Z-1F10 G1X7.5F100 G2X7.5I-7.5J0F500 G1X15F100 G2X15I-15J0F500 G2X7.5I-3.75J0F500 G0Z-0.5 G0X0Y0 "
    "G1Z-2F10 G1X7.5F100 G2X7.5I-7.5J0F500 G1X15F100 G2X15I-15J0F500 G2X7.5I-3.75J0F500 G0Z-1.5 G0X0Y0 "
    "G0Z0 M09 M05 M30 %";

TEST(CircularPocket, Pocket40FillsPaneAndProgramFile)
{
    TempDrive drive;
    const Outcome o = generate(circularPocket(), pocket40(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kPocket40));
    EXPECT_EQ(readFile(drive.programFile()), programText(kPocket40) + "\r\n");
}

TEST(CircularPocket, WholeProgramsOfTheVariants)
{
    expectPrograms(circularPocket(), pocket40(), {
        {"one ring; the lead-out ends on the centre", 1, {{2, "20"}},
         "G17 M08 M03 S1000 G0X0Y0 Z0 "
         "G1Z-1F10 G1X5F100 G2X5I-5J0F500 G2X0I-2.5J0F500 G0Z-0.5 G0X0Y0 "
         "G1Z-2F10 G1X5F100 G2X5I-5J0F500 G2X0I-2.5J0F500 G0Z-1.5 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"final radius a whole multiple of the side step: one ring more", 1, {{2, "26"}, {4, "2"}},
         "G17 M08 M03 S1000 G0X0Y0 Z0 "
         "G1Z-2F10 G1X4F100 G2X4I-4J0F500 G1X8F100 G2X8I-8J0F500 G2X4I-2J0F500 G0Z-1.5 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"plane code 3: depth along Y, negated", 3, {},
         "G18 M08 M03 S1000 G0X0Z0 Y0 "
         "G1Y1F10 G1X7.5F100 G2X7.5I-7.5K0F500 G1X15F100 G2X15I-15K0F500 G2X7.5I-3.75K0F500 G0Y0.5 G0X0Z0 "
         "G1Y2F10 G1X7.5F100 G2X7.5I-7.5K0F500 G1X15F100 G2X15I-15K0F500 G2X7.5I-3.75K0F500 G0Y1.5 G0X0Z0 "
         "G0Y0 M09 M05 M30 %"},
        // The other value each machine field lets through; a speed just
        // inside the range, typed with blanks and letters after it.
        {"cut direction 1, coolant off, spindle left, speed 1999", 1,
         {{11, "1"}, {14, "0"}, {12, "1"}, {13, " 1999 RPM"}, {5, "-1"}},
         "G17 M09 M04 S1999 G0X0Y0 Z0 "
         "G1Z-1F10 G1X7.5F100 G3X7.5I-7.5J0F500 G1X15F100 G3X15I-15J0F500 G3X7.5I-3.75J0F500 G0Z-0.5 G0X0Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"speed typed with decimals", 1, {{13, "1000.0"}}, kPocket40},
        {"speed just above 100", 1, {{13, "100.5"}}, replaceAll(kPocket40, "S1000", "S100.5")},
        {"empty arc feed", 1, {{10, ""}}, replaceAll(kPocket40, "F500", "F0")},
    });
}

TEST(CircularPocket, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    expectRefusals(circularPocket(), pocket40(), {
        {{{2, ""}, {9, ""}, {7, ""}, {5, "-"}, {13, ""}}, 0, Outcome::Invalid, "DAİRENİN ÇAPI 0 OLAMAZ", "fresh form"},
        {{{5, "-"}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "0.5"}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 0, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, ""}}, 0, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{7, "0"}}, 0, Outcome::Invalid, "YANA ADIM DEĞERİ 0 OLAMAZ"},
        {{{7, "10.001"}}, 0, Outcome::Invalid, "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ"},
        {{{6, "-"}}, 0, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, ""}}, 0, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        // The plane check comes before the machine fields.
        {{{11, "2"}, {14, "2"}, {12, "2"}, {13, ""}}, 0, Outcome::Invalid, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        // The machine fields in their order, each at its edges.
        {{{11, "2"}, {14, "2"}, {12, "2"}, {13, ""}}, 1, Outcome::Invalid, "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
        {{{11, "-1"}}, 1, Outcome::Invalid, "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
        {{{11, "0.5"}}, 1, Outcome::Invalid, "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
        {{{14, "2"}, {12, "2"}, {13, ""}}, 1, Outcome::Invalid, "SU AÇ 0 VEYA 1 OLMALIDIR. 0=M09 , 1=M08"},
        {{{14, ""}, {12, "2"}, {13, ""}}, 1, Outcome::Invalid, "İŞ MİLİ KOMUTU O VEYA 1 OLMALIDIR. 0=M03 , 1=M04",
         "empty coolant box is 0"},
        {{{12, "-1"}}, 1, Outcome::Invalid, "İŞ MİLİ KOMUTU O VEYA 1 OLMALIDIR. 0=M03 , 1=M04"},
        {{{13, ""}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR", "empty speed box"},
        {{{13, "100"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR", "100"},
        {{{13, "2000"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR", "2000"},
        {{{13, "S1000"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR", "no leading number"},
        // Past the chain: sizes below 0, in the chain's order.
        {{{2, "-40"}, {9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "DAİRENİN ÇAPI EKSİ OLAMAZ"},
        {{{9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        {{{7, "-8"}}, 1, Outcome::Harmful, "YANA ADIM DEĞERİ EKSİ OLAMAZ"},
        // A pocket no wider than the tool: no ring to cut.
        {{{2, "10"}}, 1, Outcome::Harmful, "TAKIM ÇAPI DAİRE ÇAPINDAN KÜÇÜK OLMALIDIR"},
        {{{2, "9.5"}}, 5, Outcome::Harmful, "TAKIM ÇAPI DAİRE ÇAPINDAN KÜÇÜK OLMALIDIR"},
        // Steps so small that the program would be enormous or endless.
        {{{2, "10.0000000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{7, "0.00001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{4, "0.0000000000000000000001"}, {5, "-1000"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

TEST(CircularPocket, FacingAndPocketOfOneCircleDifferInTheFinalRadiusAlone)
{
    // The facing's tool passes an eighth of its diameter beyond the circle,
    // the pocket's stops at the wall; everything else is the same path.
    TempDrive drive;
    const Outcome facing = generate(circular::circleFacingForm(), pocket40({{7, "7.5"}}), 1, drive.path(), nullptr);
    const Outcome pocket = generate(circularPocket(), pocket40({{2, "42.5"}, {7, "7.5"}}), 1, drive.path(), nullptr);
    ASSERT_EQ(facing.kind, Outcome::Done) << facing.message;
    ASSERT_EQ(pocket.kind, Outcome::Done) << pocket.message;
    EXPECT_EQ(*facing.pane, *pocket.pane);
    EXPECT_NE(facing.pane->find("G2X16.25I-16.25J0F500"), std::string::npos);
}

} // namespace
} // namespace kavro::test
