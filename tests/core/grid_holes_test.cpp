#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& gridHoles() { return drilling::gridHolesForm(); }

// Two rows of three holes, 10 apart in a row and 8 from row to row: X hole
// spacing 10, Y hole spacing 8, X hole count 3 (Text7), Y hole count 2
// (Text6), start level 2 (Text9), final depth -3, depth step 5, feed 2000
// (Text10), plunge feed 10, coolant 1, spindle 0, speed 800. Each case
// changes what it names.
BoxTexts grid3x2(const Changes& changes = {})
{
    return changed(boxes({{9, "2"}, {5, "-3"}, {4, "5"}, {2, "10"}, {3, "8"}, {7, "3"}, {6, "2"}, {10, "2000"},
                          {8, "10"}, {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

// The one peck of each of these holes, after its positioning move: the
// depth step reaches from the start level exactly to the bottom.
#define PECK " G1Z-3F10 G0Z-2.5 G0Z2 "
#define HEAD "G17 M08 M03 S800 G0Z2 "
#define FOOT "M09 M05 M30 %"

const char* kGrid3x2 = HEAD "G1X0Y0F2000" PECK "G1X10Y0F2000" PECK "G1X20Y0F2000" PECK "G1X20Y8F2000" PECK
                            "G1X10Y8F2000" PECK "G1X0Y8F2000" PECK FOOT;

TEST(GridHoles, TwoRowsOfThreeFillPaneAndProgramFile)
{
    TempDrive drive;
    const Outcome o = generate(gridHoles(), grid3x2(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, programText(kGrid3x2));
    EXPECT_EQ(readFile(drive.programFile()), programText(kGrid3x2) + "\r\n");
}

TEST(GridHoles, HolePositionsAndSerpentineOrder)
{
    expectPrograms(gridHoles(), grid3x2(), {
        {"X count 2.5: rows of three, the second starting at twice the spacing", 1, {{7, "2.5"}}, kGrid3x2},
        {"counts -3 and -2 drill like 3 and 2", 1, {{7, "-3"}, {6, "-2"}}, kGrid3x2},
        {"Y count 1.5: two rows", 1, {{6, "1.5"}}, kGrid3x2},
        {"a third row runs out again", 1, {{6, "3"}},
         HEAD "G1X0Y0F2000" PECK "G1X10Y0F2000" PECK "G1X20Y0F2000" PECK "G1X20Y8F2000" PECK "G1X10Y8F2000" PECK
              "G1X0Y8F2000" PECK "G1X0Y16F2000" PECK "G1X10Y16F2000" PECK "G1X20Y16F2000" PECK FOOT},
        {"X count 0.4: one hole a row, on the second axis", 1, {{7, "0.4"}},
         HEAD "G1X0Y0F2000" PECK "G1X0Y8F2000" PECK FOOT},
        {"Y count 1: one row away from the origin", 1, {{6, "1"}},
         HEAD "G1X0Y0F2000" PECK "G1X10Y0F2000" PECK "G1X20Y0F2000" PECK FOOT},
        {"negative X spacing: the first row toward the negative first axis", 1, {{2, "-10"}},
         HEAD "G1X0Y0F2000" PECK "G1X-10Y0F2000" PECK "G1X-20Y0F2000" PECK "G1X-20Y8F2000" PECK
              "G1X-10Y8F2000" PECK "G1X0Y8F2000" PECK FOOT},
        {"negative Y spacing: the rows toward the negative second axis", 1, {{3, "-8"}, {7, "1"}},
         HEAD "G1X0Y0F2000" PECK "G1X0Y-8F2000" PECK FOOT},
        // 0.1 + 0.1 + 0.1 is 0.30000000000000004.
        {"running sum of 0.1", 1, {{2, "0.1"}, {7, "4"}, {6, "1"}},
         HEAD "G1X0Y0F2000" PECK "G1X0.1Y0F2000" PECK "G1X0.2Y0F2000" PECK "G1X0.3Y0F2000" PECK FOOT},
        // The positions are sums of the steps, never an index times the
        // spacing: seven steps of 1.0005 add up to 7.003499999999999, which
        // rounds to 7.003, where 7 x 1.0005 would give 7.004.
        {"running sum along a row", 1, {{2, "1.0005"}, {7, "8"}, {6, "1"}},
         HEAD "G1X0Y0F2000" PECK "G1X1Y0F2000" PECK "G1X2.001Y0F2000" PECK "G1X3.002Y0F2000" PECK
              "G1X4.002Y0F2000" PECK "G1X5.002Y0F2000" PECK "G1X6.003Y0F2000" PECK "G1X7.003Y0F2000" PECK FOOT},
        {"running sum from row to row", 1, {{3, "1.0005"}, {7, "1"}, {6, "8"}},
         HEAD "G1X0Y0F2000" PECK "G1X0Y1F2000" PECK "G1X0Y2.001F2000" PECK "G1X0Y3.002F2000" PECK
              "G1X0Y4.002F2000" PECK "G1X0Y5.002F2000" PECK "G1X0Y6.003F2000" PECK "G1X0Y7.003F2000" PECK FOOT},
        {"depth step -5 drills like 5", 1, {{4, "-5"}}, kGrid3x2},
        {"plane code 3: depth mirrored, positions kept", 3, {{6, "1"}, {7, "2"}},
         "G18 M08 M03 S800 G0Y-2 G1X0Z0F2000 G1Y3F10 G0Y2.5 G0Y-2 G1X10Z0F2000 G1Y3F10 G0Y2.5 G0Y-2 " FOOT},
        {"plane code 4: the X spacing along its first axis", 4, {{6, "1"}, {7, "2"}},
         "G19 M08 M03 S800 G0X2 G1Z0Y0F2000 G1X-3F10 G0X-2.5 G0X2 G1Z10Y0F2000 G1X-3F10 G0X-2.5 G0X2 " FOOT},
        {"machine fields go unchecked", 1, {{6, "1"}, {7, "1"}, {9, ""}, {14, "2"}, {12, "0.5"}, {13, ""}},
         "G17 S0 G0Z0 G1X0Y0F2000 G1Z-3F10 G0Z-2.5 G0Z0 " FOOT},
    });
}

#undef PECK
#undef HEAD
#undef FOOT

TEST(GridHoles, ChainRefusesInItsOrder)
{
    // From a freshly opened form, each row mends one more box; the message
    // is always that of the first check still failing.
    struct Step {
        Changes mend;
        const char* message;
    };
    const Step steps[] = {
        {{}, " X YÖNÜNDE DELİKLER ARASI MESAFE 0 OLAMAZ"},
        {{{2, "10"}}, " Y YÖNÜNDE DELİKLER ARASI MESAFE 0 OLAMAZ"},
        {{{3, "8"}}, "X YÖNÜNDE DELİK SAYISI 0 OLAMAZ"},
        {{{7, "3"}}, "Y YÖNÜNDE DELİK SAYISI 0 OLAMAZ"},
        {{{6, "İKİ"}}, "Y YÖNÜNDE DELİK SAYISI 0 OLAMAZ"},
        {{{6, "2"}}, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "3"}}, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{5, "-3"}, {4, ""}, {10, "0"}, {8, "0"}}, "DERİNLİK ADIMI 0 OLAMAZ"},
        {{{4, "5"}}, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{10, "2000"}}, "DELME HIZI 0 OLAMAZ"},
        // The start level is tested after the whole chain.
        {{{8, "10"}, {9, "-4"}}, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
    };
    TempDrive drive;
    BoxTexts texts; // every box at its default
    for (const Step& s : steps) {
        for (const auto& [n, text] : s.mend)
            texts[n] = text;
        const Outcome o = generate(gridHoles(), texts, 0, drive.path(), nullptr);
        EXPECT_EQ(o.kind, Outcome::Invalid) << s.message;
        EXPECT_EQ(o.message, s.message);
        EXPECT_FALSE(o.pane.has_value());
    }
    EXPECT_FALSE(std::filesystem::exists(drive.programFile()));
    EXPECT_FALSE(std::filesystem::exists(drive.batchFile()));
}

TEST(GridHoles, HarmfulInputsAreRefusedWithNothingWritten)
{
    static const std::string huge(400, '9'); // overflows a double
    static const std::string minusHuge = "-" + huge;
    expectRefusals(gridHoles(), grid3x2(), {
        {{{9, "-3.001"}}, 1, Outcome::Harmful, "BAŞLAMA MESAFESİ DELİK BOYUNDAN AŞAĞIDA OLAMAZ",
         "start level below the final depth"},
        // Each count alone is small; their product is not.
        {{{7, "100000"}, {6, "100000"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "counts whose product is huge"},
        {{{7, "3000000000"}, {6, "3000000000"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "counts whose product overflows an int"},
        {{{7, "1"}, {6, minusHuge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "one hole a row, rows without end"},
        {{{7, huge.c_str()}, {6, "1"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "one row without end"},
        {{{4, "0.0000000000000000000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "depth step too small to lower the level"},
        {{{4, "0.00001"}, {7, "1"}, {6, "1"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "tiny depth step"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ", "overflowing X spacing"},
        {{{3, minusHuge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ",
         "overflowing Y spacing"},
    });
}

} // namespace
} // namespace kavro::test
