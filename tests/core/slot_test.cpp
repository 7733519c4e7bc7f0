#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& slot() { return rectangular::slotForm(); }

// A slot 50 long and 16 wide along angle 0 with a tool of 6: start level
// 1, final depth -2, depth step 2, feed 2000, plunge feed 10, cut direction
// 0, coolant 1, spindle 0, speed 800. Each case changes what it names.
BoxTexts example(const Changes& changes = {})
{
    return changed(boxes({{7, "1"}, {5, "-2"}, {4, "2"}, {3, "0"}, {2, "50"}, {10, "6"}, {6, "2000"}, {8, "10"},
                        {9, "16"}, {11, "0"}, {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

const char* kExample =
    "G17 M08 M03 S800 G0X0.004Y5 Z1 "
    "G1Z-1F10 G1X50.004Y5F2000 G2X50.004Y-5I-0.004J-5F2000 G1X0.004Y-5F2000 G2X0.004Y5I-0.004J5F2000 "
    "G1Z-2F10 G1X50.004Y5F2000 G2X50.004Y-5I-0.004J-5F2000 G1X0.004Y-5F2000 G2X0.004Y5I-0.004J5F2000 "
    "G0Z1 M09 M05 M30 %";

TEST(StraightSlot, Slot50x16FillsPaneAndProgramFile)
{
    TempDrive drive;
    const Outcome o = generate(slot(), example(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kExample));
    EXPECT_EQ(readFile(drive.programFile()), programText(kExample) + "\r\n");
}

TEST(StraightSlot, WholeProgramsOfTheVariants)
{
    expectPrograms(slot(), example(), {
        {"direction angle 30", 1, {{3, "30"}},
         "G17 M08 M03 S800 G0X-2.495Y4.333 Z1 "
         "G1Z-1F10 G1X40.813Y29.321F2000 G2X45.81Y20.66I2.495J-4.333F2000 G1X2.502Y-4.329F2000 "
         "G2X-2.495Y4.333I-2.502J4.329F2000 "
         "G1Z-2F10 G1X40.813Y29.321F2000 G2X45.81Y20.66I2.495J-4.333F2000 G1X2.502Y-4.329F2000 "
         "G2X-2.495Y4.333I-2.502J4.329F2000 "
         "G0Z1 M09 M05 M30 %"},
        // The reverse loop's entry point and start level are unrounded.
        {"cut direction 1", 1, {{11, "1"}},
         "G17 M08 M03 S800 G0X0.00398163355366521Y-4.99999841465917 Z1 "
         "G1Z-1F10 G1X50.004Y-5F2000 G3X50.004Y5I-0.004J5F2000 G1X0.004Y5F2000 G3X0.004Y-5I-0.004J-5F2000 "
         "G1Z-2F10 G1X50.004Y-5F2000 G3X50.004Y5I-0.004J5F2000 G1X0.004Y5F2000 G3X0.004Y-5I-0.004J-5F2000 "
         "G0Z1 M09 M05 M30 %"},
        // Its plunges too: 1 - 0.7 is 0.30000000000000004, written to 15
        // significant digits.
        {"cut direction 1, plunges unrounded", 1, {{11, "1"}, {4, "0.7"}, {5, "-1"}},
         "G17 M08 M03 S800 G0X0.00398163355366521Y-4.99999841465917 Z1 "
         "G1Z0.3F10 G1X50.004Y-5F2000 G3X50.004Y5I-0.004J5F2000 G1X0.004Y5F2000 G3X0.004Y-5I-0.004J-5F2000 "
         "G1Z-0.4F10 G1X50.004Y-5F2000 G3X50.004Y5I-0.004J5F2000 G1X0.004Y5F2000 G3X0.004Y-5I-0.004J-5F2000 "
         "G1Z-1F10 G1X50.004Y-5F2000 G3X50.004Y5I-0.004J5F2000 G1X0.004Y5F2000 G3X0.004Y-5I-0.004J-5F2000 "
         "G0Z1 M09 M05 M30 %"},
        // At 2 degrees the centre offsets differ from the differences of the
        // rounded points written before them (0.17, not 0.171).
        {"centre offsets rounded on their own", 1, {{3, "2"}, {4, "5"}},
         "G17 M08 M03 S800 G0X-0.17Y4.997 Z1 "
         "G1Z-2F10 G1X49.799Y6.741F2000 G2X50.148Y-3.253I0.17J-4.997F2000 G1X0.178Y-4.997F2000 "
         "G2X-0.17Y4.997I-0.178J4.997F2000 "
         "G0Z1 M09 M05 M30 %"},
        {"path offset 0: tool as wide as the slot", 1, {{10, "16"}, {4, "5"}},
         "G17 M08 M03 S800 G0X0Y0 Z1 "
         "G1Z-2F10 G1X50Y0F2000 G2X50Y0I0J0F2000 G1X0Y0F2000 G2X0Y0I0J0F2000 "
         "G0Z1 M09 M05 M30 %"},
        {"tool as long as the slot", 1, {{10, "6"}, {2, "6"}, {9, "6.5"}, {4, "5"}},
         "G17 M08 M03 S800 G0X0Y0.25 Z1 "
         "G1Z-2F10 G1X6Y0.25F2000 G2X6Y-0.25I0J-0.25F2000 G1X0Y-0.25F2000 G2X0Y0.25I0J0.25F2000 "
         "G0Z1 M09 M05 M30 %"},
        {"plane code 2: forward arcs G3", 2, {{4, "5"}},
         "G18 M08 M03 S800 G0X0.004Z5 Y1 "
         "G1Y-2F10 G1X50.004Z5F2000 G3X50.004Z-5I-0.004K-5F2000 G1X0.004Z-5F2000 G3X0.004Z5I-0.004K5F2000 "
         "G0Y1 M09 M05 M30 %"},
        {"plane code 2: reverse arcs G2", 2, {{4, "5"}, {11, "1"}},
         "G18 M08 M03 S800 G0X0.00398163355366521Z-4.99999841465917 Y1 "
         "G1Y-2F10 G1X50.004Z-5F2000 G2X50.004Z5I-0.004K5F2000 G1X0.004Z5F2000 G2X0.004Z-5I-0.004K-5F2000 "
         "G0Y1 M09 M05 M30 %"},
        // The depth sign: the forward loop rounds the start level, the
        // reverse one writes it as typed; both retract to the rounded one.
        {"plane code 3 forward", 3, {{7, "1.23456"}, {4, "5"}},
         "G18 M08 M03 S800 G0X0.004Z5 Y-1.235 "
         "G1Y2F10 G1X50.004Z5F2000 G3X50.004Z-5I-0.004K-5F2000 G1X0.004Z-5F2000 G3X0.004Z5I-0.004K5F2000 "
         "G0Y-1.235 M09 M05 M30 %"},
        {"plane code 3 reverse", 3, {{7, "1.23456"}, {4, "5"}, {11, "1"}},
         "G18 M08 M03 S800 G0X0.00398163355366521Z-4.99999841465917 Y-1.23456 "
         "G1Y2F10 G1X50.004Z-5F2000 G2X50.004Z5I-0.004K5F2000 G1X0.004Z5F2000 G2X0.004Z-5I-0.004K-5F2000 "
         "G0Y-1.235 M09 M05 M30 %"},
        {"plane code 4 at 30 degrees", 4, {{3, "30"}, {4, "5"}},
         "G19 M08 M03 S800 G0Z-2.495Y4.333 X1 "
         "G1X-2F10 G1Z40.813Y29.321F2000 G3Z45.81Y20.66K2.495J-4.333F2000 G1Z2.502Y-4.329F2000 "
         "G3Z-2.495Y4.333K-2.502J4.329F2000 "
         "G0X1 M09 M05 M30 %"},
        {"plane code 5 reverse at 135.5 degrees", 5, {{3, "135.5"}, {4, "5"}, {11, "1"}},
         "G19 M08 M03 S800 G0Z3.50598176580282Y3.56484107049082 X-1 "
         "G1X2F10 G1Z-32.114Y38.653F2000 G2Z-39.132Y31.529K-3.506J-3.565F2000 G1Z-3.512Y-3.559F2000 "
         "G2Z3.506Y3.565K3.512J3.559F2000 "
         "G0X-1 M09 M05 M30 %"},
        {"start level at the final depth: one level", 1, {{7, "-2"}},
         "G17 M08 M03 S800 G0X0.004Y5 Z-2 "
         "G1Z-2F10 G1X50.004Y5F2000 G2X50.004Y-5I-0.004J-5F2000 G1X0.004Y-5F2000 G2X0.004Y5I-0.004J5F2000 "
         "G0Z-2 M09 M05 M30 %"},
        {"empty start level: levels from the surface, the last clamped", 1, {{7, ""}, {4, "1.5"}},
         "G17 M08 M03 S800 G0X0.004Y5 Z0 "
         "G1Z-1.5F10 G1X50.004Y5F2000 G2X50.004Y-5I-0.004J-5F2000 G1X0.004Y-5F2000 G2X0.004Y5I-0.004J5F2000 "
         "G1Z-2F10 G1X50.004Y5F2000 G2X50.004Y-5I-0.004J-5F2000 G1X0.004Y-5F2000 G2X0.004Y5I-0.004J5F2000 "
         "G0Z0 M09 M05 M30 %"},
    });
}

TEST(StraightSlot, MachineFieldsPassStrictlyInsideTheirRanges)
{
    expectPrograms(slot(), example(), {
        {"speed just above 100", 1, {{13, "100.5"}}, "G17 M08 M03 S100.5 G0X0.004Y5"},
        {"speed just below 2000", 1, {{13, "1999"}}, "G17 M08 M03 S1999 G0X0.004Y5"},
        {"coolant off, spindle left", 1, {{14, "0"}, {12, "1"}}, "G17 M09 M04 S800 G0X0.004Y5"},
    }, Match::Part);
}

TEST(StraightSlot, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    // About 10^298: 199996 levels of five lines, 700 MB of text.
    const std::string zeros(296, '0');
    const std::string longSize = "8" + zeros, longWidth = "125" + zeros, longStep = "10" + zeros,
                      longDepth = "-1999960" + zeros;
    expectRefusals(slot(), example(), {
        // A fresh form: the empty boxes and "-" convert to 0.
        {{{7, ""}, {5, "-"}, {4, "1"}, {2, ""}, {10, ""}, {9, ""}, {13, ""}}, 0, Outcome::Invalid,
         "KANALIN BOYU 0 OLAMAZ"},
        {{{9, "abc"}}, 1, Outcome::Invalid, "KANALIN ENİ 0 OLAMAZ"},
        {{{5, "-"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "0.5"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 1, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{10, ""}}, 1, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{10, "50.001"}, {9, "60"}}, 1, Outcome::Invalid, "TAKIM ÇAPI KANAL BOYUNDAN BÜYÜK OLAMAZ"},
        {{{10, "16.001"}}, 1, Outcome::Invalid, "TAKIM ÇAPI KANAL ENİNDEN BÜYÜK OLAMAZ"},
        {{{6, "0"}}, 1, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, ""}}, 1, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        // The plane check comes before the machine fields.
        {{{11, "2"}, {14, "2"}, {12, "2"}, {13, ""}}, 0, Outcome::Invalid, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        {{{11, "2"}, {14, "2"}, {12, "2"}, {13, ""}}, 1, Outcome::Invalid, "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
        {{{11, "-1"}}, 1, Outcome::Invalid, "KESME YÖNÜ 0 VEYA 1 OLMALIDIR"},
        {{{14, "2"}, {12, "2"}, {13, ""}}, 1, Outcome::Invalid, "SU AÇ 0 VEYA 1 OLMALIDIR. 0=M09 , 1=M08"},
        {{{12, "0.5"}, {13, ""}}, 1, Outcome::Invalid, "İŞ MİLİ KOMUTU O VEYA 1 OLMALIDIR. 0=M03 , 1=M04"},
        {{{13, ""}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR"},
        {{{13, "100"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR"},
        {{{13, "2000"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 100 İLE 2000 ARASINDA OLMALIDIR"},
        // Past the chain: sizes that are negative, in the chain's order.
        {{{2, "-50"}, {9, "-16"}, {10, "-60"}}, 1, Outcome::Harmful, "KANALIN BOYU EKSİ OLAMAZ"},
        {{{9, "-16"}, {10, "-20"}}, 1, Outcome::Harmful, "KANALIN ENİ EKSİ OLAMAZ"},
        {{{10, "-6"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        // A start level below the slot's bottom.
        {{{7, "-2.001"}}, 1, Outcome::Harmful, "BAŞLAMA MESAFESİ DELİK BOYUNDAN AŞAĞIDA OLAMAZ"},
        // The depth step keeps its sign: a negative one raises the levels
        // and never reaches the final depth.
        {{{4, "-1"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{3, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
        // Sizes of about 10^298 fit in fewer lines than the line bound, but
        // every line is hundreds of bytes long: the byte bound refuses them.
        {{{2, longSize.c_str()}, {9, longWidth.c_str()}, {10, longSize.c_str()}, {4, longStep.c_str()},
          {5, longDepth.c_str()}},
         1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR", "sizes of 299 digits"},
    });
}

} // namespace
} // namespace kavro::test
