/*
 * Checks the spiral clearing form end to end. Each case takes a base set of box texts, changes the
 * boxes it names, runs the whole generate sequence on a temporary drive, and compares the pane,
 * the program file or the refusal with the expected text. The base spiral runs from diameter 20
 * out to 60 in two turns. The variants cover turn counts, inward spirals, feed compensation, depth
 * levels and the five plane codes. The refusal rows follow the order of the form's checks, so each
 * row changes only enough to reach its own message.
 */
#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

// The form under test; every case in this file runs against it.
const FormDescription& spiral() { return circular::spiralForm(); }

// A spiral from diameter 20 out to 60 in two turns, tool 10, 3 deep in
// steps of 2, feed 100, plunge feed 10, coolant 1, spindle 0, speed 800.
// Each case changes what it names.
BoxTexts example(const Changes& changes = {})
{
    // Box numbers as the cases use them: 7 start diameter, 2 end diameter, 9 tool diameter, 3 turn
    // count, 5 final depth, 4 depth step, 6 feed, 8 plunge feed, 14 coolant, 12 spindle, 13 speed.
    return changed(boxes({{5, "-3"}, {4, "2"}, {2, "60"}, {9, "10"}, {7, "20"}, {3, "2"}, {6, "100"}, {8, "10"},
                        {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

// Each level plunges from the previous one at the plunge feed, cuts four half circles on
// alternating sides, then two full circles at radius 25, retracts to 0.5 and returns to the entry
// point. The half circles end at radii 5, 10, 15, 20 and 25: from the start radius 10 less the
// tool radius 5, to the end radius 30 less 5. The feed 116.66 is 100 × (60 + 10) / 60 =
// 116.666..., truncated to hundredths. The levels are -2 and then -3, the second clamped to the
// final depth.
const char* kExample =
    "G17 M08 M03 S800 G0X5Y0 G1Z0F10 "
    "G0Z0 G1Z-2F10 G1X5Y0F116.66 G2X-10I-7.5J0F116.66 G2X15I12.5J0F116.66 G2X-20I-17.5J0F116.66 "
    "G2X25I22.5J0F116.66 G2I-25J0F116.66 G2I-25J0F116.66 G0Z0.5 G0X5Y0 "
    "G0Z-2 G1Z-3F10 G1X5Y0F116.66 G2X-10I-7.5J0F116.66 G2X15I12.5J0F116.66 G2X-20I-17.5J0F116.66 "
    "G2X25I22.5J0F116.66 G2I-25J0F116.66 G2I-25J0F116.66 G0Z0.5 G0X5Y0 "
    "M09 M05 M30 %";

// The pane holds one program word per CR LF line. The program file holds the same text with one
// more CR LF at its end.
TEST(SpiralClearing, From20To60InTwoTurnsFillsPaneAndProgramFile)
{
    TempDrive drive;
    // Plane code 1 selects G17, and no process starter is passed.
    const Outcome o = generate(spiral(), example(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kExample));
    EXPECT_EQ(readFile(drive.programFile()), programText(kExample) + "\r\n");
}

// Each row gives a name, a plane code, the boxes it changes and the whole expected program. Plane
// codes 2 and 3 write G18 with X, Z and offsets I, K. Codes 4 and 5 write G19 with Z, Y and
// offsets K, J. Codes 3 and 5 flip the sign on the depth axis, so their levels are positive and
// they retract to -0.5. In the inward row the feed is 100 × (40 + 10) / 40 = 125.
TEST(SpiralClearing, WholeProgramsOfTheVariants)
{
    expectPrograms(spiral(), example(), {
        // A half turn ends on the negative side: the closing circles' offset
        // is positive.
        {"inward, turn count 1.5", 1, {{7, "80"}, {2, "40"}, {3, "1.5"}, {5, "-1"}, {4, "1"}},
         "G17 M08 M03 S800 G0X35Y0 G1Z0F10 "
         "G0Z0 G1Z-1F10 G1X35Y0F125 G2X-28.333I-31.667J0F125 G2X21.667I25J0F125 G2X-15I-18.333J0F125 "
         "G2I15J0F125 G2I15J0F125 G0Z0.5 G0X35Y0 "
         "M09 M05 M30 %"},
        {"turn count 1: two half circles", 1, {{3, "1"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X5Y0 G1Z0F10 "
         "G0Z0 G1Z-1F10 G1X5Y0F116.66 G2X-15I-10J0F116.66 G2X25I20J0F116.66 "
         "G2I-25J0F116.66 G2I-25J0F116.66 G0Z0.5 G0X5Y0 "
         "M09 M05 M30 %"},
        {"equal diameters: every circle on the start radius", 1, {{7, "60"}, {3, "1.5"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X25Y0 G1Z0F10 "
         "G0Z0 G1Z-1F10 G1X25Y0F116.66 G2X-25I-25J0F116.66 G2X25I25J0F116.66 G2X-25I-25J0F116.66 "
         "G2I25J0F116.66 G2I25J0F116.66 G0Z0.5 G0X25Y0 "
         "M09 M05 M30 %"},
        // An empty start diameter puts the entry on the negative side; the
        // depth step works through its magnitude.
        {"empty start diameter, negative depth step", 1, {{7, ""}, {3, "1"}, {5, "-1"}, {4, "-1"}},
         "G17 M08 M03 S800 G0X-5Y0 G1Z0F10 "
         "G0Z0 G1Z-1F10 G1X-5Y0F116.66 G2X-10I-2.5J0F116.66 G2X25I17.5J0F116.66 "
         "G2I-25J0F116.66 G2I-25J0F116.66 G0Z0.5 G0X-5Y0 "
         "M09 M05 M30 %"},
        // 33.3 x 10 / 7 x 100 = 4757.14...: truncated to 47.57. The levels
        // come from repeated subtraction and end clamped at -0.7.
        {"compensated feed truncated, clamped last level", 1,
         {{6, "33.3"}, {2, "7"}, {9, "3"}, {7, "3"}, {3, "2.5"}, {5, "-0.7"}, {4, "0.3"}},
         "G17 M08 M03 S800 G0X0Y0 G1Z0F10 "
         "G0Z0 G1Z-0.3F10 G1X0Y0F47.57 G2X-0.4I-0.2J0F47.57 G2X0.8I0.6J0F47.57 G2X-1.2I-1J0F47.57 "
         "G2X1.6I1.4J0F47.57 G2X-2I-1.8J0F47.57 G2I2J0F47.57 G2I2J0F47.57 G0Z0.5 G0X0Y0 "
         "G0Z-0.3 G1Z-0.6F10 G1X0Y0F47.57 G2X-0.4I-0.2J0F47.57 G2X0.8I0.6J0F47.57 G2X-1.2I-1J0F47.57 "
         "G2X1.6I1.4J0F47.57 G2X-2I-1.8J0F47.57 G2I2J0F47.57 G2I2J0F47.57 G0Z0.5 G0X0Y0 "
         "G0Z-0.6 G1Z-0.7F10 G1X0Y0F47.57 G2X-0.4I-0.2J0F47.57 G2X0.8I0.6J0F47.57 G2X-1.2I-1J0F47.57 "
         "G2X1.6I1.4J0F47.57 G2X-2I-1.8J0F47.57 G2I2J0F47.57 G2I2J0F47.57 G0Z0.5 G0X0Y0 "
         "M09 M05 M30 %"},
        {"feed too small for a hundredth: F0 in the plane", 1, {{6, "0.001"}, {3, "1"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X5Y0 G1Z0F10 "
         "G0Z0 G1Z-1F10 G1X5Y0F0 G2X-15I-10J0F0 G2X25I20J0F0 G2I-25J0F0 G2I-25J0F0 G0Z0.5 G0X5Y0 "
         "M09 M05 M30 %"},
        {"speed just inside its range, coolant off, spindle left", 1,
         {{13, "1999.5"}, {14, "0"}, {12, "1"}, {3, "1"}, {5, "-1"}},
         "G17 M09 M04 S1999.5 G0X5Y0 G1Z0F10 "
         "G0Z0 G1Z-1F10 G1X5Y0F116.66 G2X-15I-10J0F116.66 G2X25I20J0F116.66 "
         "G2I-25J0F116.66 G2I-25J0F116.66 G0Z0.5 G0X5Y0 "
         "M09 M05 M30 %"},
        {"tool as wide as the end diameter", 1, {{2, "10"}, {7, "30"}, {3, "1"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X10Y0 G1Z0F10 "
         "G0Z0 G1Z-1F10 G1X10Y0F200 G2X-5I-7.5J0F200 G2X0I2.5J0F200 G2I0J0F200 G2I0J0F200 G0Z0.5 G0X10Y0 "
         "M09 M05 M30 %"},
        {"decimals, turn count 3.5", 1, {{7, "17.3"}, {2, "53.9"}, {9, "6.35"}, {3, "3.5"}, {5, "-0.5"}, {4, "0.5"}},
         "G17 M08 M03 S800 G0X5.475Y0 G1Z0F10 "
         "G0Z0 G1Z-0.5F10 G1X5.475Y0F111.78 G2X-8.089I-6.782J0F111.78 G2X10.704I9.396J0F111.78 "
         "G2X-13.318I-12.011J0F111.78 G2X15.932I14.625J0F111.78 G2X-18.546I-17.239J0F111.78 "
         "G2X21.161I19.854J0F111.78 G2X-23.775I-22.468J0F111.78 G2I23.775J0F111.78 G2I23.775J0F111.78 "
         "G0Z0.5 G0X5.475Y0 "
         "M09 M05 M30 %"},
        // Every arc is G2 on every plane; the depth sign only on the depth axis.
        {"plane code 2", 2, {{3, "1"}, {5, "-1"}},
         "G18 M08 M03 S800 G0X5Z0 G1Y0F10 "
         "G0Y0 G1Y-1F10 G1X5Z0F116.66 G2X-15I-10K0F116.66 G2X25I20K0F116.66 G2I-25K0F116.66 G2I-25K0F116.66 "
         "G0Y0.5 G0X5Z0 "
         "M09 M05 M30 %"},
        {"plane code 3", 3, {},
         "G18 M08 M03 S800 G0X5Z0 G1Y0F10 "
         "G0Y0 G1Y2F10 G1X5Z0F116.66 G2X-10I-7.5K0F116.66 G2X15I12.5K0F116.66 G2X-20I-17.5K0F116.66 "
         "G2X25I22.5K0F116.66 G2I-25K0F116.66 G2I-25K0F116.66 G0Y-0.5 G0X5Z0 "
         "G0Y2 G1Y3F10 G1X5Z0F116.66 G2X-10I-7.5K0F116.66 G2X15I12.5K0F116.66 G2X-20I-17.5K0F116.66 "
         "G2X25I22.5K0F116.66 G2I-25K0F116.66 G2I-25K0F116.66 G0Y-0.5 G0X5Z0 "
         "M09 M05 M30 %"},
        {"plane code 4, turn count 1.5", 4, {{3, "1.5"}, {5, "-1"}},
         "G19 M08 M03 S800 G0Z5Y0 G1X0F10 "
         "G0X0 G1X-1F10 G1Z5Y0F116.66 G2Z-11.667K-8.333J0F116.66 G2Z18.333K15J0F116.66 G2Z-25K-21.667J0F116.66 "
         "G2K25J0F116.66 G2K25J0F116.66 G0X0.5 G0Z5Y0 "
         "M09 M05 M30 %"},
        {"plane code 5", 5, {{3, "1"}, {5, "-2.5"}, {4, "1"}},
         "G19 M08 M03 S800 G0Z5Y0 G1X0F10 "
         "G0X0 G1X1F10 G1Z5Y0F116.66 G2Z-15K-10J0F116.66 G2Z25K20J0F116.66 G2K-25J0F116.66 G2K-25J0F116.66 "
         "G0X-0.5 G0Z5Y0 "
         "G0X1 G1X2F10 G1Z5Y0F116.66 G2Z-15K-10J0F116.66 G2Z25K20J0F116.66 G2K-25J0F116.66 G2K-25J0F116.66 "
         "G0X-0.5 G0Z5Y0 "
         "G0X2 G1X2.5F10 G1Z5Y0F116.66 G2Z-15K-10J0F116.66 G2Z25K20J0F116.66 G2K-25J0F116.66 G2K-25J0F116.66 "
         "G0X-0.5 G0Z5Y0 "
         "M09 M05 M30 %"},
    });
}

// The helper first writes the base program to both files. Every row must then be refused with its
// kind and message, with no pane, and with both files unchanged. Invalid rows stop in the form's
// check chain. Harmful rows pass that chain and are stopped by the checks that follow it.
TEST(SpiralClearing, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    // Shared by the six rows whose turn count is empty, below one, negative, between two halves,
    // just off a whole number, or past a double's range.
    const char* turns = "GEÇİŞ SAYISI 1, 1.5, 2, 2.5 ... OLMALIDIR";
    expectRefusals(spiral(), example(), {
        // A fresh form: the empty boxes and "-" convert to 0.
        {{{5, "-"}, {4, "1"}, {2, ""}, {9, ""}, {7, ""}, {3, ""}, {13, ""}}, 0, Outcome::Invalid,
         "BİTİŞ ÇAPI 0 OLAMAZ"},
        {{{5, "-"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "1"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 1, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, "x"}}, 1, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{6, ""}}, 1, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, "0"}}, 1, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        // The plane check before the machine fields; harmful boxes wait.
        {{{3, "0"}, {14, "2"}, {12, "2"}, {13, ""}}, 0, Outcome::Invalid, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        {{{3, "0"}, {14, "2"}, {12, "2"}, {13, ""}}, 1, Outcome::Invalid, "SU AÇ 0 VEYA 1 OLMALIDIR. 0=M09 , 1=M08"},
        {{{12, "-1"}, {13, ""}}, 1, Outcome::Invalid, "İŞ MİLİ KOMUTU O VEYA 1 OLMALIDIR. 0=M03 , 1=M04"},
        {{{13, ""}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR"},
        {{{13, "100"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR"},
        {{{13, "2000"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR"},
        // Past the chain: sizes that are negative.
        {{{2, "-60"}, {7, "-20"}, {9, "-10"}}, 1, Outcome::Harmful, "BİTİŞ ÇAPI EKSİ OLAMAZ"},
        {{{7, "-20"}, {9, "-10"}}, 1, Outcome::Harmful, "BAŞLAMA ÇAPI EKSİ OLAMAZ"},
        {{{9, "-10"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        // The closing circles would cut past the end diameter.
        {{{2, "9.99"}, {3, "0"}}, 1, Outcome::Harmful, "TAKIM ÇAPI BİTİŞ ÇAPINDAN BÜYÜK OLAMAZ"},
        // Turn counts the half-turn counter never meets, or a division by 0.
        {{{3, ""}}, 1, Outcome::Harmful, turns},
        {{{3, "0.5"}}, 1, Outcome::Harmful, turns},
        {{{3, "-2"}}, 1, Outcome::Harmful, turns},
        {{{3, "1.25"}}, 1, Outcome::Harmful, turns},
        {{{3, "2.0000001"}}, 1, Outcome::Harmful, turns},
        {{{3, huge.c_str()}}, 1, Outcome::Harmful, turns},
        // Whole but endless: the spiral runs into the line bound, as do
        // levels too thin to count.
        {{{3, "100000000"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{4, "0.00001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{6, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

} // namespace
} // namespace kavro::test
