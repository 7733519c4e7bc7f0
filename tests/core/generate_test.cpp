#include "frame/tool_path.h"
#include "support.h"

#include <algorithm>
#include <string>

// The generate sequence around a cycle, shown with small stand-in cycles.

namespace kavro::test {
namespace {

enum Box : int {
    Lines = 2,
    DepthStep = 4,
    FinalDepth = 5,
};

// Writes as many lines "G1X1" as box 2 says.
void linesPath(const Values& v, const PlaneSetup&, Program& p)
{
    for (double line = 0; line < v[Lines]; line += 1)
        p.add("G1X1");
}

// Writes blanks inside items, between them and as a whole line.
void blanksPath(const Values&, const PlaneSetup& ps, Program& p)
{
    p.add("G1 ", ps.a1, 1.5, " ", ps.a2, " 2 ");
    p.add("   ");
    p.add(" M 0 1");
}

// One line for every depth level.
void levelsPath(const Values& v, const PlaneSetup& ps, Program& p)
{
    cutLevels(0.0, v[DepthStep], v[FinalDepth], [&](double level) { p.add("G1", ps.a3, ps.s * r(level)); });
}

FormDescription standIn(CyclePath path)
{
    return {
        .name = "Form99",
        .boxes = {{Lines}, {DepthStep}, {FinalDepth}},
        .chain = {checks::refuseNoPlane()},
        .path = path,
    };
}

TEST(GenerateSequence, PaneProgramFileAndViewerBatchFile)
{
    TempDrive drive;
    const Outcome o = generate(standIn(linesPath), boxes({{Lines, "2"}, {13, "800"}}), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    const std::string program = "G17\r\nM08\r\nM03\r\nS800\r\nG1X1\r\nG1X1\r\nM09\r\nM05\r\nM30\r\n%\r\n";
    EXPECT_EQ(*o.pane, program);
    EXPECT_EQ(readFile(drive.programFile()), program + "\r\n");
    EXPECT_EQ(readFile(drive.batchFile()), "Cls\r\nCD\\\r\nCls\r\ncd\\\r\ncd Program Files\r\ncd NCPlot v2.05\r\n"
                                           "NCPlot.exe/ALANTEMIZLEME.TXT\r\nCls\r\nexit/b\r\n");
}

TEST(GenerateSequence, ShortFooterEndsWithM30AndThePercentSign)
{
    FormDescription form = standIn(linesPath);
    form.footer = Footer::Short;
    TempDrive drive;
    const Outcome o = generate(form, boxes({{Lines, "1"}, {13, "800"}}), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    const std::string program = "G17\r\nM08\r\nM03\r\nS800\r\nG1X1\r\nM30\r\n%\r\n";
    EXPECT_EQ(*o.pane, program);
    EXPECT_EQ(readFile(drive.programFile()), program + "\r\n");
}

TEST(GenerateSequence, ReadBackRemovesEveryBlank)
{
    TempDrive drive;
    const Outcome o = generate(standIn(blanksPath), boxes({{13, "800"}}), 4, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    const std::string program = "G19\r\nM08\r\nM03\r\nS800\r\nG1Z1.5Y2\r\n\r\nM01\r\nM09\r\nM05\r\nM30\r\n%\r\n";
    EXPECT_EQ(*o.pane, program);
    EXPECT_EQ(readFile(drive.programFile()), program + "\r\n");
}

TEST(GenerateSequence, ProgramOfAMillionLinesIsTheLargestWritten)
{
    // Four header lines and four footer lines: 999,992 lines of the cycle
    // make exactly 1,000,000 lines. One more is refused.
    TempDrive drive;
    const Outcome ok = generate(standIn(linesPath), boxes({{Lines, "999992"}}), 1, drive.path(), nullptr);
    ASSERT_EQ(ok.kind, Outcome::Done) << ok.message;
    EXPECT_EQ(std::count(ok.pane->begin(), ok.pane->end(), '\n'), 1'000'000);

    const Outcome refused = generate(standIn(linesPath), boxes({{Lines, "999993"}}), 1, drive.path(), nullptr);
    EXPECT_EQ(refused.kind, Outcome::Harmful);
    EXPECT_EQ(refused.message, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR");
    EXPECT_EQ(readFile(drive.programFile()), *ok.pane + "\r\n");
}

TEST(GenerateSequence, LevelLoopThatCannotLowerTheLevelRunsIntoTheLineBound)
{
    // Steps of 10^-22 toward -1000: from some level on a step no longer
    // changes the level, and the loop would not end by itself.
    TempDrive drive;
    const BoxTexts tinySteps = boxes({{DepthStep, "0.0000000000000000000001"}, {FinalDepth, "-1000"}});
    const Outcome o = generate(standIn(levelsPath), tinySteps, 1, drive.path(), nullptr);
    EXPECT_EQ(o.kind, Outcome::Harmful);
    EXPECT_EQ(o.message, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR");
    EXPECT_FALSE(std::filesystem::exists(drive.programFile()));
}

TEST(GenerateSequence, UnwritableProgramFileIsReportedNotCrashed)
{
    TempDrive drive;
    std::filesystem::create_directory(drive.programFile()); // a folder where the file should be
    const Outcome o = generate(standIn(linesPath), boxes({{Lines, "2"}}), 1, drive.path(), nullptr);
    EXPECT_EQ(o.kind, Outcome::FileFailed);
    EXPECT_EQ(o.message, "PROGRAM DOSYASI OLUŞTURULAMADI (AYNI ADDA BİR KLASÖR VAR): " + drive.programFile().string());
    EXPECT_FALSE(o.pane.has_value());
    EXPECT_TRUE(std::filesystem::is_directory(drive.programFile()));
}

} // namespace
} // namespace kavro::test
