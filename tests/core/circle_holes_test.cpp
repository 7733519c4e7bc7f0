#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& circleHoles() { return drilling::circleHolesForm(); }

// Four holes on the radius 50 from 45 degrees: start level 2, final depth
// -5, depth step 4, feed 2000, plunge feed 10, coolant 1, spindle 0, speed
// 800. Each case changes what it names.
BoxTexts fourHoles(const Changes& changes = {})
{
    return changed(boxes({{7, "2"}, {5, "-5"}, {4, "4"}, {2, "50"}, {3, "45"}, {9, "4"}, {6, "2000"}, {8, "10"},
                          {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

// The pecks of each of these holes, after its positioning move: -2, then -6
// clamped to the final depth.
#define PECKS " G1Z-2F10 G0Z-1.5 G1Z-5F10 G0Z-4.5 G0Z2 "
#define HEAD "G17 M08 M03 S800 G0Z2 "
#define FOOT "M09 M05 M30 %"

const char* kFourHoles = HEAD "G1X35.355Y35.355F2000" PECKS "G1X-35.355Y35.355F2000" PECKS
                            "G1X-35.355Y-35.355F2000" PECKS "G1X35.355Y-35.355F2000" PECKS FOOT;

TEST(CircleHoles, FourHolesFillPaneAndProgramFile)
{
    TempDrive drive;
    const Outcome o = generate(circleHoles(), fourHoles(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kFourHoles));
    EXPECT_EQ(readFile(drive.programFile()), programText(kFourHoles) + "\r\n");
}

TEST(CircleHoles, HolePositionsAndDrillingOrder)
{
    expectPrograms(circleHoles(), fourHoles(), {
        {"count 0.4: one hole at the first-hole angle", 1, {{9, "0.4"}}, HEAD "G1X35.355Y35.355F2000" PECKS FOOT},
        // The step stays 360 / 2.5, so the three holes do not close the
        // circle: 45, 189 and 333 degrees.
        {"count 2.5: three holes 144 degrees apart", 1, {{9, "2.5"}},
         HEAD "G1X35.355Y35.355F2000" PECKS "G1X-49.384Y-7.822F2000" PECKS "G1X44.55Y-22.7F2000" PECKS FOOT},
        // The step keeps the count's sign: 45, -75 and -195 degrees.
        {"count -3 runs clockwise", 1, {{9, "-3"}},
         HEAD "G1X35.355Y35.355F2000" PECKS "G1X12.941Y-48.296F2000" PECKS "G1X-48.296Y12.941F2000" PECKS FOOT},
        {"count 3 runs counter-clockwise", 1, {{9, "3"}},
         HEAD "G1X35.355Y35.355F2000" PECKS "G1X-48.296Y12.941F2000" PECKS "G1X12.941Y-48.296F2000" PECKS FOOT},
        {"count 3.0001: four holes about 119.996 degrees apart", 1, {{9, "3.0001"}},
         HEAD "G1X35.355Y35.355F2000" PECKS "G1X-48.295Y12.944F2000" PECKS "G1X12.934Y-48.298F2000" PECKS
              "G1X35.363Y35.348F2000" PECKS FOOT},
        // Holes on the axes lie a few billionths off them; at 270 degrees the
        // first-axis residue is negative and is written 0.
        {"first-hole angle 0: holes on the axes", 1, {{3, "0"}},
         HEAD "G1X50Y0F2000" PECKS "G1X0Y50F2000" PECKS "G1X-50Y0F2000" PECKS "G1X0Y-50F2000" PECKS FOOT},
        {"first-hole angle 360 lies on 0", 1, {{3, "360"}},
         HEAD "G1X50Y0F2000" PECKS "G1X0Y50F2000" PECKS "G1X-50Y0F2000" PECKS "G1X0Y-50F2000" PECKS FOOT},
        {"first-hole angle 390 lies on 30", 1, {{3, "390"}},
         HEAD "G1X43.301Y25F2000" PECKS "G1X-25Y43.301F2000" PECKS "G1X-43.301Y-25F2000" PECKS
              "G1X25Y-43.301F2000" PECKS FOOT},
        {"negative radius: every hole opposite", 1, {{2, "-50"}},
         HEAD "G1X-35.355Y-35.355F2000" PECKS "G1X35.355Y-35.355F2000" PECKS "G1X35.355Y35.355F2000" PECKS
              "G1X-35.355Y35.355F2000" PECKS FOOT},
        {"empty radius: every hole on the origin", 1, {{2, ""}, {9, "2"}},
         HEAD "G1X0Y0F2000" PECKS "G1X0Y0F2000" PECKS FOOT},
        {"depth step -4 drills like 4", 1, {{4, "-4"}}, kFourHoles},
        {"plane code 5: depth mirrored, positions kept", 5, {{9, "2"}},
         "G19 M08 M03 S800 G0X-2 G1Z35.355Y35.355F2000 G1X2F10 G0X1.5 G1X5F10 G0X4.5 G0X-2 "
         "G1Z-35.355Y-35.355F2000 G1X2F10 G0X1.5 G1X5F10 G0X4.5 G0X-2 " FOOT},
        {"machine fields go unchecked", 2, {{9, "1"}, {7, ""}, {14, "2"}, {12, "0.5"}, {13, ""}},
         "G18 S0 G0Y0 G1X35.355Z35.355F2000 G1Y-4F10 G0Y-3.5 G1Y-5F10 G0Y-4.5 G0Y0 " FOOT},
    });
}

#undef PECKS
#undef HEAD
#undef FOOT

TEST(CircleHoles, ChainRefusesInItsOrder)
{
    // From a freshly opened form, each row mends one more box; the message
    // is always that of the first check still failing.
    struct Step {
        Changes mend;
        const char* message;
    };
    const Step steps[] = {
        {{}, "DELİK SAYISI 0 OLAMAZ"},
        {{{9, "4"}}, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "5"}}, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{5, "-5"}, {6, ""}, {8, "0"}, {4, "x"}}, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{6, "2000"}}, "DELME HIZI 0 OLAMAZ"},
        {{{8, "10"}}, "GAGA ADIMI 0 OLAMAZ"},
        {{{4, "-0"}}, "GAGA ADIMI 0 OLAMAZ"},
        {{{4, ""}}, "GAGA ADIMI 0 OLAMAZ"},
        // The start level is tested after the whole chain.
        {{{4, "1"}, {7, "-6"}}, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
    };
    TempDrive drive;
    BoxTexts texts; // every box at its default
    for (const Step& s : steps) {
        for (const auto& [n, text] : s.mend)
            texts[n] = text;
        const Outcome o = generate(circleHoles(), texts, 0, drive.path(), nullptr);
        EXPECT_EQ(o.kind, Outcome::Invalid) << s.message;
        EXPECT_EQ(o.message, s.message);
        EXPECT_FALSE(o.pane.has_value());
    }
    EXPECT_FALSE(std::filesystem::exists(drive.programFile()));
    EXPECT_FALSE(std::filesystem::exists(drive.batchFile()));
}

TEST(CircleHoles, HarmfulInputsAreRefusedWithNothingWritten)
{
    static const std::string huge(400, '9'); // overflows a double
    static const std::string minusHuge = "-" + huge;
    // Counts so near 0 that 360 over them is no longer a finite double.
    static const std::string tiny = "0." + std::string(307, '0') + "1";
    static const std::string minusTiny = "-" + tiny;
    expectRefusals(circleHoles(), fourHoles(), {
        {{{7, "-5.001"}}, 1, Outcome::Harmful, "BAŞLAMA MESAFESİ DELİK BOYUNDAN AŞAĞIDA OLAMAZ",
         "start level below the final depth"},
        {{{9, "1000000000000"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR", "huge hole count"},
        {{{9, minusHuge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "overflowing hole count"},
        {{{9, tiny.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ",
         "count too near 0 for a step"},
        {{{9, minusTiny.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ",
         "negative count too near 0 for a step"},
        {{{4, "0.0000000000000000000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "depth step too small to lower the level"},
        {{{4, "0.00001"}, {9, "1"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR", "tiny depth step"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ", "overflowing radius"},
        {{{3, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ",
         "overflowing first-hole angle"},
    });
}

} // namespace
} // namespace kavro::test
