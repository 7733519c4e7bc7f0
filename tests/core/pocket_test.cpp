#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& pocket() { return rectangular::pocketForm(); }

// A 40 x 30 pocket 3 deep in steps of 2, tool 10, side step 8, feeds 500
// and 10, coolant on, spindle right at 800: the boxes each case changes.
BoxTexts pocket40x30(const Changes& changes = {})
{
    return changed(boxes({{2, "40"}, {3, "30"}, {9, "10"}, {7, "8"}, {5, "-3"}, {4, "2"}, {6, "500"}, {8, "10"},
                        {11, "0"}, {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

// Its program on plane code 1.
const char* kPocket40x30 =
    "G17 M08 M03 S800 G0X0Y0 Z0 "
    "G1Z-2F10 G1X7.5F500 Y-5 X-7.5 Y5 X7.5 Y0 G1X15F500 Y-10 X-15 Y10 X15 Y0 G2X7.5I-3.75J0 G0Z-1.5 G0X0Y0 "
    "G1Z-3F10 G1X7.5F500 Y-5 X-7.5 Y5 X7.5 Y0 G1X15F500 Y-10 X-15 Y10 X15 Y0 G2X7.5I-3.75J0 G0Z-2.5 G0X0Y0 "
    "G0Z0 M09 M05 M30 %";

TEST(RectangularPocket, Pocket40x30FillsPaneAndProgramFile)
{
    TempDrive drive;
    const Outcome o = generate(pocket(), pocket40x30(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kPocket40x30));
    EXPECT_EQ(readFile(drive.programFile()), programText(kPocket40x30) + "\r\n");
}

TEST(RectangularPocket, VariantsOfThe40x30Pocket)
{
    // Each case's lines stand in a row in its pane.
    expectPrograms(pocket(), pocket40x30(), {
        {"cut direction 1", 1, {{11, "1"}},
         "G1Z-2F10 G1X7.5F500 Y5 X-7.5 Y-5 X7.5 Y0 G1X15F500 Y10 X-15 Y-10 X15 Y0 G3X7.5I-3.75J0 G0Z-1.5 G0X0Y0"},
        {"cut direction 2", 1, {{11, "2"}}, "G1Z-2F10 G1X7.5F500 G1X15F500 G3X7.5I-3.75J0 G0Z-1.5 G0X0Y0 G1Z-3F10"},
        {"plane code 4", 4, {},
         "G19 M08 M03 S800 G0Z0Y0 X0 G1X-2F10 G1Z7.5F500 Y-5 Z-7.5 Y5 Z7.5 Y0 G1Z15F500 Y-10 Z-15 Y10 Z15 Y0 "
         "G2Z7.5K-3.75J0 G0X-1.5 G0Z0Y0"},
        {"plane code 3", 3, {}, "G18 M08 M03 S800 G0X0Z0 Y0 G1Y2F10 G1X7.5F500 Z-5"},
        {"plane code 3 arc", 3, {}, "G2X7.5I-3.75K0 G0Y1.5 G0X0Z0 G1Y3F10"},
        {"plane code 5 end", 5, {}, "G0X2.5 G0Z0Y0 G0X0 M09 M05 M30 %"},
        {"100 x 60", 1, {{2, "100"}, {3, "60"}},
         "G1X7.5F500 Y-4.167 X-7.5 Y4.167 X7.5 Y0 G1X15F500 Y-8.333 X-15 Y8.333 X15 Y0 "
         "G1X22.5F500 Y-12.5 X-22.5 Y12.5 X22.5 Y0 G1X30F500 Y-16.667 X-30 Y16.667 X30 Y0 "
         "G1X37.5F500 Y-20.833 X-37.5 Y20.833 X37.5 Y0 G1X45F500 Y-25 X-45 Y25 X45 Y0 G2X37.5I-3.75J0"},
        {"whole multiple of the side step", 1, {{2, "42"}},
         "G1X5.333F500 Y-3.333 X-5.333 Y3.333 X5.333 Y0 G1X10.667F500 Y-6.667 X-10.667 Y6.667 X10.667 Y0 "
         "G1X16F500 Y-10 X-16 Y10 X16 Y0 G2X10.667I-2.667J0"},
        {"negative depth step", 1, {{4, "-2"}}, "G1Z-2F10 G1X7.5F500"},
        {"empty speed box", 1, {{13, ""}}, "G17 M08 M03 S0 G0X0Y0"},
        {"odd header fields", 1, {{14, "2"}, {12, "0.5"}}, "G17 S800 G0X0Y0"},
        {"coolant off, spindle left", 1, {{14, "0"}, {12, "1"}, {13, "1500"}}, "G17 M09 M04 S1500 G0X0Y0"},
        // A side step that reaches the final half-length: one ring of the
        // pocket's size, and the lead-out ends at the centre.
        {"one ring", 1, {{2, "20"}, {3, "20"}}, "G1Z-2F10 G1X5F500 Y-5 X-5 Y5 X5 Y0 G2X0I-2.5J0 G0Z-1.5"},
        // 20 x 100, tool 10, side step 5: the width's half (45) sets the
        // pass count, 10 rings, so that no strip of the floor is left uncut.
        {"wider than long: first rings", 1, {{2, "20"}, {3, "100"}, {7, "5"}, {5, "-1"}},
         "G1X0.5F500 Y-4.5 X-0.5 Y4.5 X0.5 Y0 G1X1F500 Y-9"},
        {"wider than long: last ring", 1, {{2, "20"}, {3, "100"}, {7, "5"}, {5, "-1"}},
         "G1X5F500 Y-45 X-5 Y45 X5 Y0 G2X4.5I-0.25J0"},
        // 100 x 11, tool 10: the final half-width is 0.5, so the lead-out
        // half circle has radius 0.5 and does not cut into the wall.
        {"lead-out inside a narrow pocket", 1, {{2, "100"}, {3, "11"}, {5, "-1"}},
         "G1X45F500 Y-0.5 X-45 Y0.5 X45 Y0 G2X44I-0.5J0"},
    }, Match::Part);
}

TEST(RectangularPocket, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    expectRefusals(pocket(), pocket40x30(), {
        // A fresh form: every box at its default.
        {{{2, ""}, {3, ""}, {9, ""}, {7, ""}, {5, "-"}, {4, "1"}, {6, "500"}, {8, "10"}, {13, ""}},
         0, Outcome::Invalid, "HAVUZ BOYU 0 OLAMAZ"},
        {{{3, "abc"}}, 1, Outcome::Invalid, "HAVUZ ENİ 0 OLAMAZ"},
        {{{5, "-"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "3"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 1, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, ""}, {7, ""}}, 1, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{7, ""}}, 1, Outcome::Invalid, "YANA ADIM DEĞERİ 0 OLAMAZ"},
        {{{7, "10.5"}}, 1, Outcome::Invalid, "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ"},
        {{{6, "0"}}, 1, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, "0"}}, 1, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{9, "50"}}, 0, Outcome::Invalid, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        {{{9, "50"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ BOYUNDAN BÜYÜK OLAMAZ"},
        {{{9, "35"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ ENİNDEN BÜYÜK OLAMAZ"},
        {{{9, "40"}, {3, "50"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ BOYUNA EŞİT OLAMAZ"},
        {{{9, "30"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ ENİNE EŞİT OLAMAZ"},
        // Passing the chain but harmful.
        {{{7, "-8"}}, 1, Outcome::Harmful, "YANA ADIM DEĞERİ EKSİ OLAMAZ"},
        {{{2, "-40"}, {9, "-50"}, {7, "-60"}}, 1, Outcome::Harmful, "HAVUZ BOYU EKSİ OLAMAZ"},
        {{{9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        // Rings so close that the program would be enormous.
        {{{7, "0.00001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
        {{{13, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

} // namespace
} // namespace kavro::test
