#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& lineHoles() { return drilling::lineHolesForm(); }

// Three holes 20 apart on a line at 30 degrees: start level 2, final depth
// -3, depth step 2, feed 2000, plunge feed 10, coolant 1, spindle 0, speed
// 800. Each case changes what it names.
BoxTexts threeHoles(const Changes& changes = {})
{
    return changed(boxes({{7, "2"}, {5, "-3"}, {4, "2"}, {2, "20"}, {3, "30"}, {9, "3"}, {6, "2000"}, {8, "10"},
                        {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

// Their program on plane code 1.
const char* kThreeHoles =
    "G17 M08 M03 S800 G0Z2 "
    "G1X0Y0F2000 G1Z0F10 G0Z0.5 G1Z-2F10 G0Z-1.5 G1Z-3F10 G0Z-2.5 G0Z2 "
    "G1X17.321Y10F2000 G1Z0F10 G0Z0.5 G1Z-2F10 G0Z-1.5 G1Z-3F10 G0Z-2.5 G0Z2 "
    "G1X34.641Y20F2000 G1Z0F10 G0Z0.5 G1Z-2F10 G0Z-1.5 G1Z-3F10 G0Z-2.5 G0Z2 "
    "M09 M05 M30 %";

TEST(LineHoles, ThreeHolesFillPaneAndProgramFile)
{
    TempDrive drive;
    const Outcome o = generate(lineHoles(), threeHoles(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kThreeHoles));
    EXPECT_EQ(readFile(drive.programFile()), programText(kThreeHoles) + "\r\n");
}

// One hole (count 1) shows the peck sequence on its own: the start-level
// retract, the positioning move, the pecks, the start-level retract.
TEST(PeckSequence, PecksOfOneHole)
{
    const Changes oneHole = {{9, "1"}, {5, "-5"}, {4, "1.5"}};
    Changes negativeStep = oneHole;
    negativeStep.push_back({4, "-1.5"});
    expectPrograms(lineHoles(), threeHoles(), {
        {"5 deep in pecks of 1.5 from 2", 1, oneHole,
         "G17 M08 M03 S800 G0Z2 G1X0Y0F2000 G1Z0.5F10 G0Z1 G1Z-1F10 G0Z-0.5 G1Z-2.5F10 G0Z-2 G1Z-4F10 G0Z-3.5 "
         "G1Z-5F10 G0Z-4.5 G0Z2 M09 M05 M30 %"},
        {"depth step -1.5 drills like 1.5", 1, negativeStep,
         "G17 M08 M03 S800 G0Z2 G1X0Y0F2000 G1Z0.5F10 G0Z1 G1Z-1F10 G0Z-0.5 G1Z-2.5F10 G0Z-2 G1Z-4F10 G0Z-3.5 "
         "G1Z-5F10 G0Z-4.5 G0Z2 M09 M05 M30 %"},
        {"plane code 3 mirrors the depth axis only", 3, oneHole,
         "G18 M08 M03 S800 G0Y-2 G1X0Z0F2000 G1Y-0.5F10 G0Y-1 G1Y1F10 G0Y0.5 G1Y2.5F10 G0Y2 G1Y4F10 G0Y3.5 "
         "G1Y5F10 G0Y4.5 G0Y-2 M09 M05 M30 %"},
        {"one peck straight to the final depth", 1, {{9, "1"}, {7, "0"}, {5, "-5"}, {4, "10"}},
         "G17 M08 M03 S800 G0Z0 G1X0Y0F2000 G1Z-5F10 G0Z-4.5 G0Z0 M09 M05 M30 %"},
        {"empty start level is the surface", 1, {{9, "1"}, {7, ""}, {5, "-5"}, {4, "10"}},
         "G17 M08 M03 S800 G0Z0 G1X0Y0F2000 G1Z-5F10 G0Z-4.5 G0Z0 M09 M05 M30 %"},
        {"start level at the final depth", 1, {{9, "1"}, {7, "-3"}},
         "G17 M08 M03 S800 G0Z-3 G1X0Y0F2000 G1Z-3F10 G0Z-2.5 G0Z-3 M09 M05 M30 %"},
        // Each level comes from the one before by one subtraction; the
        // residues are written unrounded, the retracts rounded. The 20th
        // level lies just above -1, so the clamped 21st peck repeats it.
        {"residues of repeated subtraction", 1, {{9, "1"}, {7, "1"}, {5, "-1"}, {4, "0.1"}},
         "G17 M08 M03 S800 G0Z1 G1X0Y0F2000 G1Z0.9F10 G0Z1.4 G1Z0.8F10 G0Z1.3 G1Z0.7F10 G0Z1.2 G1Z0.6F10 G0Z1.1 "
         "G1Z0.5F10 G0Z1 G1Z0.4F10 G0Z0.9 G1Z0.3F10 G0Z0.8 G1Z0.2F10 G0Z0.7 G1Z0.1F10 G0Z0.6 "
         "G1Z0.000000000000000138777878078145F10 G0Z0.5 G1Z-0.0999999999999999F10 G0Z0.4 G1Z-0.2F10 G0Z0.3 "
         "G1Z-0.3F10 G0Z0.2 G1Z-0.4F10 G0Z0.1 G1Z-0.5F10 G0Z0 G1Z-0.6F10 G0Z-0.1 G1Z-0.7F10 G0Z-0.2 "
         "G1Z-0.8F10 G0Z-0.3 G1Z-0.9F10 G0Z-0.4 G1Z-1F10 G0Z-0.5 G1Z-1F10 G0Z-0.5 G0Z1 M09 M05 M30 %"},
    });
}

// The pecks of every one of the three holes, after its positioning move.
#define PECKS " G1Z0F10 G0Z0.5 G1Z-2F10 G0Z-1.5 G1Z-3F10 G0Z-2.5 G0Z2 "

TEST(LineHoles, HolePositionsAndCounts)
{
    expectPrograms(lineHoles(), threeHoles(), {
        {"count 0.4: one hole on the origin", 1, {{9, "0.4"}},
         "G17 M08 M03 S800 G0Z2 G1X0Y0F2000" PECKS "M09 M05 M30 %"},
        {"count 2.5: three holes", 1, {{9, "2.5"}}, kThreeHoles},
        {"count -3: three holes", 1, {{9, "-3"}}, kThreeHoles},
        {"angle 390 lies on 30", 1, {{3, "390"}}, kThreeHoles},
        {"depth step -2 drills like 2", 1, {{4, "-2"}}, kThreeHoles},
        {"negative spacing runs the other way", 1, {{2, "-10"}, {3, "90"}},
         "G17 M08 M03 S800 G0Z2 G1X0Y0F2000" PECKS "G1X0Y-10F2000" PECKS "G1X0Y-20F2000" PECKS "M09 M05 M30 %"},
        {"angle 0: along the first axis", 1, {{3, "0"}},
         "G17 M08 M03 S800 G0Z2 G1X0Y0F2000" PECKS "G1X20Y0F2000" PECKS "G1X40Y0F2000" PECKS "M09 M05 M30 %"},
        {"angle 90: the residues round to 0", 1, {{3, "90"}},
         "G17 M08 M03 S800 G0Z2 G1X0Y0F2000" PECKS "G1X0Y20F2000" PECKS "G1X0Y40F2000" PECKS "M09 M05 M30 %"},
        {"angle 270: negative residues round to 0", 1, {{3, "270"}},
         "G17 M08 M03 S800 G0Z2 G1X0Y0F2000" PECKS "G1X0Y-20F2000" PECKS "G1X0Y-40F2000" PECKS "M09 M05 M30 %"},
        {"plane code 5: depth mirrored, positions kept", 5, {{9, "2"}},
         "G19 M08 M03 S800 G0X-2 G1Z0Y0F2000 G1X0F10 G0X-0.5 G1X2F10 G0X1.5 G1X3F10 G0X2.5 G0X-2 "
         "G1Z17.321Y10F2000 G1X0F10 G0X-0.5 G1X2F10 G0X1.5 G1X3F10 G0X2.5 G0X-2 M09 M05 M30 %"},
        {"machine fields go unchecked", 2, {{9, "1"}, {14, "2"}, {12, "0.5"}, {13, ""}},
         "G18 S0 G0Y2 G1X0Z0F2000 G1Y0F10 G0Y0.5 G1Y-2F10 G0Y-1.5 G1Y-3F10 G0Y-2.5 G0Y2 M09 M05 M30 %"},
    });
}

#undef PECKS

TEST(LineHoles, ChainRefusesInItsOrder)
{
    // From a freshly opened form, each row mends one more box; the message
    // is always that of the first check still failing.
    struct Step {
        Changes mend;
        int plane;
        const char* message;
    };
    const Step steps[] = {
        {{}, 0, "DELİKLER ARASI MESAFE 0 OLAMAZ"},
        {{{2, "20"}}, 0, "DELİK SAYISI 0 OLAMAZ"},
        {{{9, "3"}}, 0, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "3"}}, 0, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{5, "-3"}, {4, ""}, {6, "0"}, {8, "0"}}, 0, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{4, "-0"}}, 0, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{4, "2"}}, 0, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{6, "2000"}}, 0, "DELME HIZI 0 OLAMAZ"},
        // The start level is tested after the whole chain.
        {{{8, "10"}, {7, "-4"}}, 0, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
    };
    TempDrive drive;
    BoxTexts texts; // every box at its default
    for (const Step& s : steps) {
        for (const auto& [n, text] : s.mend)
            texts[n] = text;
        const Outcome o = generate(lineHoles(), texts, s.plane, drive.path(), nullptr);
        EXPECT_EQ(o.kind, Outcome::Invalid) << s.message;
        EXPECT_EQ(o.message, s.message);
        EXPECT_FALSE(o.pane.has_value());
    }
    EXPECT_FALSE(std::filesystem::exists(drive.programFile()));
    EXPECT_FALSE(std::filesystem::exists(drive.batchFile()));
}

TEST(LineHoles, HarmfulInputsAreRefusedWithNothingWritten)
{
    static const std::string huge(400, '9'); // overflows a double
    static const std::string minusHuge = "-" + huge;
    expectRefusals(lineHoles(), threeHoles(), {
        // Every positioning move would run below the bottom of the holes.
        {{{7, "-3.001"}}, 1, Outcome::Harmful, "BAŞLAMA MESAFESİ DELİK BOYUNDAN AŞAĞIDA OLAMAZ",
         "start level below the final depth"},
        {{{7, minusHuge.c_str()}}, 1, Outcome::Harmful, "BAŞLAMA MESAFESİ DELİK BOYUNDAN AŞAĞIDA OLAMAZ",
         "start level far below"},
        // A count that overflows to infinity stays a double and only runs
        // into the program's line bound.
        {{{9, minusHuge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "overflowing hole count"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ", "overflowing hole spacing"},
        {{{3, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ",
         "overflowing direction angle"},
        {{{7, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ", "overflowing start level"},
    });
}

} // namespace
} // namespace kavro::test
