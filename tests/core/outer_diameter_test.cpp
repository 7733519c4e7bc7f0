#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& outerDiameter() { return circular::outerDiameterForm(); }

// A boss of 30 cut 2 deep in steps of 1 from 8 outside its tool path, tool
// 10, side step 5, feeds 100, 10 and 500 on the circles, coolant on,
// spindle right at 800: the boxes each case changes.
BoxTexts boss30(const Changes& changes = {})
{
    return changed(boxes({{5, "-2"}, {4, "1"}, {3, "8"}, {2, "30"}, {9, "10"}, {7, "5"}, {6, "100"}, {8, "10"},
                        {10, "500"}, {11, "0"}, {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

// Its program on plane code 1. The pass spacing 4 comes from the final
// radius 20 alone; the start distance 8 is two spacings, so the circle on
// 20 is cut as the last ring and again as the finishing circle.
const std::string kBoss30 =
    "G17 M08 M03 S800 G0X28Y0 Z0 "
    "G1Z-1F10 G1X28F100 G2X28I-28J0F500 G1X24F100 G2X24I-24J0F500 G1X20F100 G2X20I-20J0F500 "
    "G1X20F100 G2X20I-20J0F500 G1X22F500 G0Z-0.5 G0X28Y0 "
    "G1Z-2F10 G1X28F100 G2X28I-28J0F500 G1X24F100 G2X24I-24J0F500 G1X20F100 G2X20I-20J0F500 "
    "G1X20F100 G2X20I-20J0F500 G1X22F500 G0Z-1.5 G0X28Y0 "
    "G0Z0 M09 M05 M30 %";

TEST(OuterDiameter, Boss30FillsPaneAndProgramFile)
{
    TempDrive drive;
    const Outcome o = generate(outerDiameter(), boss30(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kBoss30));
    EXPECT_EQ(readFile(drive.programFile()), programText(kBoss30) + "\r\n");
}

TEST(OuterDiameter, WholeProgramsOfTheVariants)
{
    expectPrograms(outerDiameter(), boss30(), {
        // Which circles a level cuts depends on what is left of the start
        // distance after whole spacings; every level starts afresh.
        {"start distance 5: rings at 25 and 21, then the finishing circle", 1, {{3, "5"}},
         "G17 M08 M03 S800 G0X25Y0 Z0 "
         "G1Z-1F10 G1X25F100 G2X25I-25J0F500 G1X21F100 G2X21I-21J0F500 G1X20F100 G2X20I-20J0F500 "
         "G1X22F500 G0Z-0.5 G0X25Y0 "
         "G1Z-2F10 G1X25F100 G2X25I-25J0F500 G1X21F100 G2X21I-21J0F500 G1X20F100 G2X20I-20J0F500 "
         "G1X22F500 G0Z-1.5 G0X25Y0 "
         "G0Z0 M09 M05 M30 %"},
        // The third ring lies within the tolerance inside the final radius:
        // finishing circle, that ring, finishing circle. The entry point is
        // written as computed, the first ring rounded.
        {"start distance 7.99995: three circles on the final radius", 1, {{3, "7.99995"}},
         "G17 M08 M03 S800 G0X27.99995Y0 Z0 "
         "G1Z-1F10 G1X28F100 G2X28I-28J0F500 G1X24F100 G2X24I-24J0F500 G1X20F100 G2X20I-20J0F500 "
         "G1X20F100 G2X20I-20J0F500 G1X20F100 G2X20I-20J0F500 G1X22F500 G0Z-0.5 G0X27.99995Y0 "
         "G1Z-2F10 G1X28F100 G2X28I-28J0F500 G1X24F100 G2X24I-24J0F500 G1X20F100 G2X20I-20J0F500 "
         "G1X20F100 G2X20I-20J0F500 G1X20F100 G2X20I-20J0F500 G1X22F500 G0Z-1.5 G0X27.99995Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"start distance below one spacing: one ring outside", 1, {{3, "0.5"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X20.5Y0 Z0 "
         "G1Z-1F10 G1X20.5F100 G2X20.5I-20.5J0F500 G1X20F100 G2X20I-20J0F500 G1X22F500 G0Z-0.5 G0X20.5Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"plane code 3: depth along Y, negated", 3, {},
         "G18 M08 M03 S800 G0X28Z0 Y0 "
         "G1Y1F10 G1X28F100 G2X28I-28K0F500 G1X24F100 G2X24I-24K0F500 G1X20F100 G2X20I-20K0F500 "
         "G1X20F100 G2X20I-20K0F500 G1X22F500 G0Y0.5 G0X28Z0 "
         "G1Y2F10 G1X28F100 G2X28I-28K0F500 G1X24F100 G2X24I-24K0F500 G1X20F100 G2X20I-20K0F500 "
         "G1X20F100 G2X20I-20K0F500 G1X22F500 G0Y1.5 G0X28Z0 "
         "G0Y0 M09 M05 M30 %"},
        {"plane code 4: rings along Z, depth along X", 4, {},
         "G19 M08 M03 S800 G0Z28Y0 X0 "
         "G1X-1F10 G1Z28F100 G2Z28K-28J0F500 G1Z24F100 G2Z24K-24J0F500 G1Z20F100 G2Z20K-20J0F500 "
         "G1Z20F100 G2Z20K-20J0F500 G1Z22F500 G0X-0.5 G0Z28Y0 "
         "G1X-2F10 G1Z28F100 G2Z28K-28J0F500 G1Z24F100 G2Z24K-24J0F500 G1Z20F100 G2Z20K-20J0F500 "
         "G1Z20F100 G2Z20K-20J0F500 G1Z22F500 G0X-1.5 G0Z28Y0 "
         "G0X0 M09 M05 M30 %"},
        // The exit move is the same line for both cut directions.
        {"cut direction 1", 1, {{11, "1"}}, replaceAll(kBoss30, "G2X", "G3X")},
        {"empty cut direction", 1, {{11, ""}}, kBoss30},
        {"coolant off, spindle left, speed just inside the range", 1, {{14, "0"}, {12, "1"}, {13, "100.5"}},
         replaceAll(kBoss30, "G17 M08 M03 S800", "G17 M09 M04 S100.5")},
        {"depth step past the final depth, negative: one level", 1, {{4, "-5"}},
         "G17 M08 M03 S800 G0X28Y0 Z0 "
         "G1Z-2F10 G1X28F100 G2X28I-28J0F500 G1X24F100 G2X24I-24J0F500 G1X20F100 G2X20I-20J0F500 "
         "G1X20F100 G2X20I-20J0F500 G1X22F500 G0Z-1.5 G0X28Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"side step equal to the tool", 1, {{7, "10"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X28Y0 Z0 "
         "G1Z-1F10 G1X28F100 G2X28I-28J0F500 G1X21.333F100 G2X21.333I-21.333J0F500 G1X20F100 G2X20I-20J0F500 "
         "G1X22F500 G0Z-0.5 G0X28Y0 "
         "G0Z0 M09 M05 M30 %"},
    });
}

TEST(OuterDiameter, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    expectRefusals(outerDiameter(), boss30(), {
        {{{3, ""}, {2, ""}, {9, ""}, {7, ""}, {5, "-"}, {13, ""}}, 0, Outcome::Invalid, "BAŞLAMA MESAFESİ 0 OLAMAZ",
         "fresh form"},
        {{{2, ""}}, 0, Outcome::Invalid, "DAİRENİN ÇAPI 0 OLAMAZ"},
        {{{5, "-"}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "1"}}, 0, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, ""}}, 0, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, "-0"}}, 0, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{7, "."}}, 0, Outcome::Invalid, "YANA ADIM DEĞERİ 0 OLAMAZ"},
        {{{7, "10.5"}}, 0, Outcome::Invalid, "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ"},
        {{{6, "0"}}, 0, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, "-"}}, 0, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        // The plane check comes before the machine fields, which come
        // before the sizes.
        {{{3, "-8"}, {11, "2"}, {14, "2"}, {12, "2"}, {13, ""}}, 0, Outcome::Invalid,
         "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        {{{3, "-8"}, {11, "2"}, {14, "2"}, {12, "2"}, {13, ""}}, 1, Outcome::Invalid, "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
        {{{11, "-1"}}, 1, Outcome::Invalid, "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
        {{{11, "0.5"}}, 1, Outcome::Invalid, "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
        {{{14, "2"}, {12, "2"}, {13, ""}}, 1, Outcome::Invalid, "SU AÇ 0 VEYA 1 OLMALIDIR. 0=M09 , 1=M08"},
        {{{12, "2"}, {13, ""}}, 1, Outcome::Invalid, "İŞ MİLİ KOMUTU O VEYA 1 OLMALIDIR. 0=M03 , 1=M04"},
        {{{13, ""}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR", "empty speed box"},
        {{{13, "100"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR", "100"},
        {{{13, "2000"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR", "2000"},
        // Past the chain: sizes below 0, in the chain's order. A start
        // distance below 0 would plunge inside the boss and cut out through it.
        {{{3, "-8"}, {2, "-30"}, {9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "BAŞLAMA MESAFESİ EKSİ OLAMAZ"},
        {{{3, "-0.00005"}}, 1, Outcome::Harmful, "BAŞLAMA MESAFESİ EKSİ OLAMAZ"},
        {{{2, "-30"}, {9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "DAİRENİN ÇAPI EKSİ OLAMAZ"},
        {{{9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        {{{7, "-5"}}, 1, Outcome::Harmful, "YANA ADIM DEĞERİ EKSİ OLAMAZ"},
        // Steps so small, or a start so far out, that the program would be
        // enormous or endless.
        {{{7, "0.00001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{3, "100000000000000000000"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{4, "0.0000000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{3, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

} // namespace
} // namespace kavro::test
