#include "cycles/forms.h"
#include "frame/number_text.h"
#include "support.h"

#include <string>
#include <utility>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& outline() { return rectangular::outlineForm(); }

// A rectangle 100 x 60 from rough stock 120 x 80, 2 deep in one step, tool
// 10, side step 4, feeds 500 and 10, coolant on, spindle right at 800: the
// boxes each case changes.
BoxTexts outline100x60(const Changes& changes = {})
{
    return changed(boxes({{5, "-2"}, {4, "2"}, {2, "100"}, {3, "60"}, {9, "10"}, {7, "4"}, {6, "500"}, {8, "10"},
                          {10, "120"}, {15, "80"}, {11, "0"}, {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

const char* kOutline100x60 = "G17 M08 M03 S800 G0X65Y0 Z0 "
                       "G1Z-2F10 G1X61Y0F500 G1Y-45 G1X-61 G1Y45 G1X61 G1Y0 G1X57Y0F500 G1Y-41 G1X-57 G1Y41 G1X57 "
                       "G1Y0 G1X55Y0F500 G1Y-35 G1X-55 G1Y35 G1X55 G1Y0 G0Z-1.5 G0X65Y0 G0Z0 M09 M05 M30 %";

TEST(RectangleOutline, ProgramsByteForByte)
{
    expectPrograms(outline(), outline100x60(), {
        {"rough 120 x 80", 1, {}, kOutline100x60},
        {"cut direction 1", 1, {{11, "1"}},
         "G17 M08 M03 S800 G0X65Y0 Z0 "
         "G1Z-2F10 G1X61Y0F500 G1Y45 G1X-61 G1Y-45 G1X61 G1Y0 G1X57Y0F500 G1Y41 G1X-57 G1Y-41 G1X57 G1Y0 "
         "G1X55Y0F500 G1Y35 G1X-55 G1Y-35 G1X55 G1Y0 G0Z-1.5 G0X65Y0 G0Z0 M09 M05 M30 %"},
        // Any other cut direction writes the rings' step-over moves alone.
        {"cut direction 2", 1, {{11, "2"}},
         "G17 M08 M03 S800 G0X65Y0 Z0 G1Z-2F10 G1X61Y0F500 G1X57Y0F500 G1X55Y0F500 G0Z-1.5 G0X65Y0 "
         "G0Z0 M09 M05 M30 %"},
        {"plane code 3", 3, {},
         "G18 M08 M03 S800 G0X65Z0 Y0 "
         "G1Y2F10 G1X61Z0F500 G1Z-45 G1X-61 G1Z45 G1X61 G1Z0 G1X57Z0F500 G1Z-41 G1X-57 G1Z41 G1X57 G1Z0 "
         "G1X55Z0F500 G1Z-35 G1X-55 G1Z35 G1X55 G1Z0 G0Y1.5 G0X65Z0 G0Y0 M09 M05 M30 %"},
        // A side step as wide as the tool: the one ring already lies on the
        // final half-length, and the final ring follows it there.
        {"side step equal to the tool", 1, {{7, "10"}},
         "G17 M08 M03 S800 G0X65Y0 Z0 "
         "G1Z-2F10 G1X55Y0F500 G1Y-45 G1X-55 G1Y45 G1X55 G1Y0 G1X55Y0F500 G1Y-35 G1X-55 G1Y35 G1X55 G1Y0 "
         "G0Z-1.5 G0X65Y0 G0Z0 M09 M05 M30 %"},
        // Two levels, one clamped; the unrounded start point keeps its
        // decimals, the rings are rounded.
        {"two levels, tool 6.35", 1, {{9, "6.35"}, {10, "113.3"}, {15, "71.9"}, {5, "-1.5"}, {4, "1"}},
         "G17 M08 M03 S800 G0X59.825Y0 Z0 "
         "G1Z-1F10 G1X55.825Y0F500 G1Y-39.125 G1X-55.825 G1Y39.125 G1X55.825 G1Y0 "
         "G1X53.175Y0F500 G1Y-33.175 G1X-53.175 G1Y33.175 G1X53.175 G1Y0 G0Z-0.5 G0X59.825Y0 "
         "G1Z-1.5F10 G1X55.825Y0F500 G1Y-39.125 G1X-55.825 G1Y39.125 G1X55.825 G1Y0 "
         "G1X53.175Y0F500 G1Y-33.175 G1X-53.175 G1Y33.175 G1X53.175 G1Y0 G0Z-1 G0X59.825Y0 "
         "G0Z0 M09 M05 M30 %"},
    });
}

// The lines of rings at (half-length, half-width), cut direction 0 on
// plane code 1.
std::string rings(const std::vector<std::pair<double, double>>& sizes)
{
    std::string text;
    for (const auto& [length, width] : sizes) {
        const std::string l = numberText(length), w = numberText(width);
        text += "G1X" + l + "Y0F500 G1Y-" + w + " G1X-" + l + " G1Y" + w + " G1X" + l + " G1Y0 ";
    }
    return text;
}

struct RoughStock {
    const char* length;
    const char* width;
    std::vector<std::pair<double, double>> rings; // the final ring (55, 35) follows
};

// Each level's rings for a rectangle 100 x 60, tool 10, side step 4, from
// rough stock of other sizes. Where the length allowance is smaller than a
// step, a ring that would run inside the finished length runs at it.
TEST(RectangleOutline, RingsFromRoughStockOfOtherSizes)
{
    const RoughStock table[] = {
        {"130", "80", {{66, 45}, {62, 41}, {58, 37}}},
        {"140", "70", {{71, 40}, {67, 36}, {63, 35}, {59, 35}, {55, 35}}},
        {"120", "70", {{61, 40}, {57, 36}}},
        {"112", "80", {{57, 45}, {55, 41}, {55, 37}}},
        {"110", "80", {{56, 45}, {55, 41}, {55, 37}}},
        // A length allowance of 3 under a step of 4: the first ring would
        // cut 1 into both ends of the part at 54.
        {"106", "80", {{55, 45}, {55, 41}, {55, 37}}},
        {"106", "66", {{55, 38}}},
        {"106", "60.5", {{55, 35.25}}},
    };
    for (const auto& c : table) {
        TempDrive drive;
        const Outcome o = generate(outline(), outline100x60({{10, c.length}, {15, c.width}}), 1, drive.path(), nullptr);
        ASSERT_EQ(o.kind, Outcome::Done) << c.length << " x " << c.width << ": " << o.message;
        const std::string level = "G1Z-2F10 " + rings(c.rings) + rings({{55, 35}}) + "G0Z-1.5";
        EXPECT_NE(o.pane->find(programText(level)), std::string::npos)
            << c.length << " x " << c.width << "\n" << *o.pane;
    }
}

TEST(RectangleOutline, EqualAllowancesEndOnTheLengthAlone)
{
    // Rough 140 x 100, side step 8: allowances 20 each, rings (67, 55) and
    // (59, 47), and the final ring 12 further in across the width.
    TempDrive drive;
    const Outcome o = generate(outline(), outline100x60({{10, "140"}, {15, "100"}, {7, "8"}}), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_NE(o.pane->find(programText("G1Z-2F10 " + rings({{67, 55}, {59, 47}, {55, 35}}) + "G0Z-1.5")),
              std::string::npos)
        << *o.pane;
}

TEST(RectangleOutline, RefusalsInChainOrderLeaveEverythingAsItWas)
{
    static const std::string huge(400, '9'); // overflows a double
    expectRefusals(outline(), outline100x60(), {
        // A fresh form: every box at its default.
        {{{2, ""}, {3, ""}, {9, ""}, {7, ""}, {5, "-1"}, {4, "1"}, {6, "500"}, {8, "10"}, {10, ""}, {15, ""}, {13, ""}},
         0, Outcome::Invalid, "HAVUZ BOYU 0 OLAMAZ"},
        {{{3, ""}, {5, "-"}}, 1, Outcome::Invalid, "HAVUZ ENİ 0 OLAMAZ"},
        {{{5, "-"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "3"}}, 1, Outcome::Invalid, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{4, "-0"}}, 1, Outcome::Invalid, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{9, ""}, {7, ""}}, 1, Outcome::Invalid, "TAKIM ÇAPI 0 OLAMAZ"},
        {{{7, ""}}, 1, Outcome::Invalid, "YANA ADIM DEĞERİ 0 OLAMAZ"},
        {{{7, "10.5"}}, 1, Outcome::Invalid, "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ"},
        {{{6, "0"}}, 1, Outcome::Invalid, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{8, "0"}}, 1, Outcome::Invalid, "DALMA İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{9, "120"}, {13, ""}}, 0, Outcome::Invalid, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        {{{9, "120"}, {13, ""}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ BOYUNDAN BÜYÜK OLAMAZ"},
        {{{9, "70"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ ENİNDEN BÜYÜK OLAMAZ"},
        {{{9, "100"}, {3, "100"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ BOYUNA EŞİT OLAMAZ"},
        {{{9, "60"}}, 1, Outcome::Invalid, "TAKIM ÇAPI HAVUZ ENİNE EŞİT OLAMAZ"},
        // The speed check comes before the width against the length.
        {{{13, ""}, {3, "110"}}, 1, Outcome::Invalid, "İŞ MİLİ DEVİRİ 0 OLAMAZ"},
        {{{3, "110"}, {15, "130"}}, 1, Outcome::Invalid, "DÖRTGENİN ENİ BOYUNDAN BÜYÜK OLAMAZ"},
        // Passing the chain but harmful. Rough stock no larger than the
        // rectangle: empty rough boxes would cut a ring at (1, 5) inside
        // the part, equal sizes divide 0 by 0.
        {{{10, ""}, {15, ""}}, 1, Outcome::Harmful, "KABA BOY DÖRTGENİN BOYUNDAN BÜYÜK OLMALIDIR"},
        {{{10, "100"}}, 1, Outcome::Harmful, "KABA BOY DÖRTGENİN BOYUNDAN BÜYÜK OLMALIDIR"},
        {{{10, "90"}}, 1, Outcome::Harmful, "KABA BOY DÖRTGENİN BOYUNDAN BÜYÜK OLMALIDIR"},
        {{{15, "60"}}, 1, Outcome::Harmful, "KABA EN DÖRTGENİN ENİNDEN BÜYÜK OLMALIDIR"},
        {{{15, "59.9"}}, 1, Outcome::Harmful, "KABA EN DÖRTGENİN ENİNDEN BÜYÜK OLMALIDIR"},
        // Negative sizes: a negative side step grows the rings for ever.
        {{{7, "-4"}}, 1, Outcome::Harmful, "YANA ADIM DEĞERİ EKSİ OLAMAZ"},
        {{{2, "-100"}, {3, "-120"}, {9, "-130"}, {7, "-140"}}, 1, Outcome::Harmful, "HAVUZ BOYU EKSİ OLAMAZ"},
        {{{3, "-60"}, {9, "-70"}, {7, "-80"}}, 1, Outcome::Harmful, "HAVUZ ENİ EKSİ OLAMAZ"},
        {{{9, "-10"}, {7, "-20"}}, 1, Outcome::Harmful, "TAKIM ÇAPI EKSİ OLAMAZ"},
        {{{10, "-120"}}, 1, Outcome::Harmful, "KABA BOY EKSİ OLAMAZ"},
        {{{15, "-80"}}, 1, Outcome::Harmful, "KABA EN EKSİ OLAMAZ"},
        {{{4, "0.000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{7, "0.00001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR"},
        {{{10, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ"},
    });
}

} // namespace
} // namespace kavro::test
