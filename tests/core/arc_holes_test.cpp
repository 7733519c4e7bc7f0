#include "cycles/forms.h"
#include "support.h"

#include <string>
#include <vector>

namespace kavro::test {
namespace {

const FormDescription& arcHoles() { return drilling::arcHolesForm(); }

// Three holes 15 degrees apart on the radius 40 from 0 degrees: start level
// 2, final depth -5, depth step 4, feed 2000, plunge feed 10, coolant 1,
// spindle 0, speed 800. Each case changes what it names.
BoxTexts threeHoles(const Changes& changes = {})
{
    return changed(boxes({{7, "2"}, {5, "-5"}, {4, "4"}, {2, "40"}, {3, "0"}, {9, "3"}, {6, "2000"}, {8, "10"},
                          {16, "15"}, {14, "1"}, {12, "0"}, {13, "800"}}),
                   changes);
}

// The program of these boxes that drills its holes at these places, in
// this order: each hole its positioning move and the pecks -2 and -5 (-6
// clamped to the final depth).
std::string program(const std::vector<std::string>& places)
{
    std::string text = "G17 M08 M03 S800 G0Z2 ";
    for (const std::string& place : places)
        text += "G1" + place + "F2000 G1Z-2F10 G0Z-1.5 G1Z-5F10 G0Z-4.5 G0Z2 ";
    return text + "M09 M05 M30 %";
}

// The places 15 degrees apart on the radius 40, from 0 degrees once round.
const std::vector<std::string> kTurn = {
    "X40Y0",          "X38.637Y10.353",   "X34.641Y20",       "X28.284Y28.284",   "X20Y34.641",
    "X10.353Y38.637", "X0Y40",            "X-10.353Y38.637",  "X-20Y34.641",      "X-28.284Y28.284",
    "X-34.641Y20",    "X-38.637Y10.353",  "X-40Y0",           "X-38.637Y-10.353", "X-34.641Y-20",
    "X-28.284Y-28.284", "X-20Y-34.641",   "X-10.353Y-38.637", "X0Y-40",           "X10.353Y-38.637",
    "X20Y-34.641",    "X28.284Y-28.284",  "X34.641Y-20",      "X38.637Y-10.353",
};

std::vector<std::string> firstOfTurn(std::size_t n)
{
    return {kTurn.begin(), kTurn.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST(ArcHoles, ThreeHolesFillPaneAndProgramFile)
{
    const std::string expected = programText(
        "G17 M08 M03 S800 G0Z2 G1X40Y0F2000 G1Z-2F10 G0Z-1.5 G1Z-5F10 G0Z-4.5 G0Z2 G1X38.637Y10.353F2000 G1Z-2F10 "
        "G0Z-1.5 G1Z-5F10 G0Z-4.5 G0Z2 G1X34.641Y20F2000 G1Z-2F10 G0Z-1.5 G1Z-5F10 G0Z-4.5 G0Z2 M09 M05 M30 %");
    TempDrive drive;
    const Outcome o = generate(arcHoles(), threeHoles(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_EQ(*o.pane, expected);
    EXPECT_EQ(readFile(drive.programFile()), expected + "\r\n");
}

TEST(ArcHoles, HolePositionsAndDrillingOrder)
{
    std::vector<std::string> thirty = kTurn; // past 360 degrees the holes go round again
    thirty.insert(thirty.end(), kTurn.begin(), kTurn.begin() + 6);
    expectPrograms(arcHoles(), threeHoles(), {
        {"three holes", 1, {}, program(firstOfTurn(3))},
        {"count 0.4: one hole at the first-hole angle", 1, {{9, "0.4"}}, program(firstOfTurn(1))},
        {"count 2.5: three holes", 1, {{9, "2.5"}}, program(firstOfTurn(3))},
        {"count -3: the same three holes", 1, {{9, "-3"}}, program(firstOfTurn(3))},
        {"count 24 ends at 345 degrees", 1, {{9, "24"}}, program(kTurn)},
        {"count 30: holes 25 to 30 on the places of 1 to 6", 1, {{9, "30"}}, program(thirty)},
        {"angle -15 runs clockwise", 1, {{16, "-15"}}, program({"X40Y0", "X38.637Y-10.353", "X34.641Y-20"})},
        // Holes on the axes lie a few billionths off them; at 270 degrees the
        // first-axis residue is negative and is written 0.
        {"angle 90: holes on the axes", 1, {{16, "90"}, {9, "4"}}, program({"X40Y0", "X0Y40", "X-40Y0", "X0Y-40"})},
        {"angle 720: every hole on the first", 1, {{16, "720"}}, program({"X40Y0", "X40Y0", "X40Y0"})},
        {"angle -360: every hole on the first", 1, {{16, "-360"}}, program({"X40Y0", "X40Y0", "X40Y0"})},
        {"angle 359.5 is not 360", 1, {{16, "359.5"}}, program({"X40Y0", "X39.998Y-0.349", "X39.994Y-0.698"})},
        {"first-hole angle 390 starts at 30", 1, {{3, "390"}}, program({"X34.641Y20", "X28.284Y28.284", "X20Y34.641"})},
        {"negative radius: every hole opposite", 1, {{2, "-40"}},
         program({"X-40Y0", "X-38.637Y-10.353", "X-34.641Y-20"})},
        {"empty radius: every hole on the origin", 1, {{2, ""}}, program({"X0Y0", "X0Y0", "X0Y0"})},
        {"depth step -4 drills like 4", 1, {{4, "-4"}}, program(firstOfTurn(3))},
    });
}

TEST(ArcHoles, MirroredPlaneAndUncheckedMachineFields)
{
    expectPrograms(arcHoles(), threeHoles(), {
        {"plane code 5: depth mirrored, positions kept", 5, {{9, "2"}},
         "G19 M08 M03 S800 G0X-2 G1Z40Y0F2000 G1X2F10 G0X1.5 G1X5F10 G0X4.5 G0X-2 "
         "G1Z38.637Y10.353F2000 G1X2F10 G0X1.5 G1X5F10 G0X4.5 G0X-2 M09 M05 M30 %"},
        {"machine fields go unchecked", 2, {{9, "1"}, {7, ""}, {14, "2"}, {12, "0.5"}, {13, ""}},
         "G18 S0 G0Y0 G1X40Z0F2000 G1Y-4F10 G0Y-3.5 G1Y-5F10 G0Y-4.5 G0Y0 M09 M05 M30 %"},
    });
}

TEST(ArcHoles, ChainRefusesInItsOrder)
{
    // From a freshly opened form, each row mends one more box; the message
    // is always that of the first check still failing.
    struct Step {
        Changes mend;
        int plane;
        const char* message;
    };
    const Step steps[] = {
        {{}, 0, "DELİK SAYISI 0 OLAMAZ"},
        {{{9, "3"}}, 0, "DERİNLİK DEĞERİ 0 OLAMAZ"},
        {{{5, "5"}}, 0, "DERİNLİK DEĞERİ EKSİ İŞARETLİ OLMALIDIR"},
        {{{5, "-5"}, {6, ""}, {8, "0"}, {4, ""}, {16, ""}}, 0, "İLERLEME DEĞERİ 0 OLAMAZ"},
        {{{6, "2000"}}, 0, "DELME HIZI 0 OLAMAZ"},
        {{{8, "10"}}, 0, "GAGA ADIMI 0 OLAMAZ"},
        // The angle between holes is checked after the plane.
        {{{4, "1"}}, 0, "İŞLEME YAPACAĞINIZ DÜZLEMİ SEÇİN !"},
        {{}, 1, "İKİ DELİK ARASINDAKİ AÇI 0 OLAMAZ"},
        {{{16, "360"}}, 1, "İKİ DELİK ARASINDAKİ AÇI 360 OLAMAZ"},
        {{{16, "360.0"}}, 1, "İKİ DELİK ARASINDAKİ AÇI 360 OLAMAZ"},
    };
    TempDrive drive;
    BoxTexts texts; // every box at its default
    for (const Step& s : steps) {
        for (const auto& [n, text] : s.mend)
            texts[n] = text;
        const Outcome o = generate(arcHoles(), texts, s.plane, drive.path(), nullptr);
        EXPECT_EQ(o.kind, Outcome::Invalid) << s.message;
        EXPECT_EQ(o.message, s.message);
        EXPECT_FALSE(o.pane.has_value());
    }
    EXPECT_FALSE(std::filesystem::exists(drive.programFile()));
    EXPECT_FALSE(std::filesystem::exists(drive.batchFile()));
}

TEST(ArcHoles, HarmfulInputsAreRefusedWithNothingWritten)
{
    static const std::string huge(400, '9'); // overflows a double
    static const std::string minusHuge = "-" + huge;
    expectRefusals(arcHoles(), threeHoles(), {
        {{{7, "-5.001"}}, 1, Outcome::Harmful, "BAŞLAMA MESAFESİ DELİK BOYUNDAN AŞAĞIDA OLAMAZ",
         "start level below the final depth"},
        {{{9, "1000000000000"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR", "huge hole count"},
        {{{9, minusHuge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "overflowing hole count"},
        {{{4, "0.0000000000000000000001"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR",
         "depth step too small to lower the level"},
        {{{4, "0.00001"}, {9, "1"}}, 1, Outcome::Harmful, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR", "tiny depth step"},
        {{{2, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ", "overflowing radius"},
        {{{16, huge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ",
         "overflowing angle between holes"},
        {{{3, minusHuge.c_str()}}, 1, Outcome::Harmful, "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ",
         "overflowing first-hole angle"},
    });
}

} // namespace
} // namespace kavro::test
