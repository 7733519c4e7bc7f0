/*
 * Runs the case runner as a child process on case files and checks its printed pane, exit code and
 * written files. runCase writes the case text into a temporary drive, then starts the runner with
 * that drive's path as its argument and the case file on its standard input. It discards standard
 * error and collects standard output. Each test then compares the exit code with how the click
 * ended, and checks whether the program file was written.
 */
#include "support.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

namespace kavro::test {
namespace {

struct CaseRun {
    int exit;
    std::string out;
};

// `shellSetup` runs in the shell before the runner starts (limits it inherits).
CaseRun runCase(const TempDrive& drive, const std::string& caseText, const std::string& shellSetup = "")
{
    const auto caseFile = drive.path() / "case.txt";
    {
        std::ofstream out(caseFile, std::ios::binary);
        out << caseText;
    }
    const std::string command = shellSetup + KAVRO_CASE_RUNNER + " '" + drive.path().string() + "' < '" +
                                caseFile.string() + "' 2>/dev/null";
    CaseRun run{};
    FILE* pipe = popen(command.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        run.out.append(buf, n);
    const int status = pclose(pipe);
    // A runner ended by a signal has no exit status and is reported as -1.
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A form name line, a plane code line, then Text lines giving boxes their text. Rows below append
// more lines, and a later line for the same box wins, as the appended Text7 rows show.
const char* kExampleCase = "Form8\n1\nText2=40\nText3=30\nText9=10\nText7=8\nText5=-3\nText4=2\nText13=800\n";

TEST(CaseRunner, RunsTheClickAndPrintsThePane)
{
    TempDrive drive;
    const CaseRun run = runCase(drive, kExampleCase);
    EXPECT_EQ(run.exit, 0);
    // rfind at position 0 tests only that the pane starts with these CRLF-ended lines.
    EXPECT_EQ(run.out.rfind("G17\r\nM08\r\nM03\r\nS800\r\nG0X0Y0\r\n", 0), 0u) << run.out;
    EXPECT_EQ(readFile(drive.programFile()), run.out + "\r\n");
}

TEST(CaseRunner, ExitCodesTellHowTheClickEnded)
{
    struct Row {
        std::string caseText;
        int exit;
        const char* out; // nullptr: not checked
    };
    // Exit 1 is a refused check and 2 a harmful input; both print their message. Exit 64, with no
    // output, is a case the runner cannot read: an unknown form, plane code 6, no plane line, a
    // line without '=', a line not naming a Text box, or Text10.
    const Row table[] = {
        {"Form8\n0\n", 1, "HAVUZ BOYU 0 OLAMAZ\n"},
        {std::string(kExampleCase) + "Text7=11\n", 1, "YANA ADIM DEĞERİ TAKIM ÇAPINDAN BÜYÜK OLAMAZ\n"},
        {std::string(kExampleCase) + "Text7=-8\n", 2, "YANA ADIM DEĞERİ EKSİ OLAMAZ\n"},
        {std::string(kExampleCase) + "Text4=0.0000000001\n", 2, "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR\n"},
        {"Form99\n1\n", 64, ""},
        {"Form8\n6\n", 64, ""},
        {"Form8\n", 64, ""},
        {"Form8\n1\nText10=5\n", 64, ""},
        {"Form8\n1\nText2\n", 64, ""},
        {"Form8\n1\nLabel1=5\n", 64, ""},
    };
    for (const auto& row : table) {
        TempDrive drive;
        const CaseRun run = runCase(drive, row.caseText);
        EXPECT_EQ(run.exit, row.exit) << row.caseText;
        EXPECT_EQ(run.out, row.out) << row.caseText;
        EXPECT_FALSE(std::filesystem::exists(drive.programFile())) << row.caseText;
    }
}

TEST(CaseRunner, FailedFileStepExitsThree)
{
    TempDrive drive;
    // A folder in the program file's place makes the file step fail with exit 3.
    std::filesystem::create_directory(drive.programFile());
    const CaseRun run = runCase(drive, kExampleCase);
    EXPECT_EQ(run.exit, 3);
    EXPECT_EQ(run.out, "PROGRAM DOSYASI OLUŞTURULAMADI (AYNI ADDA BİR KLASÖR VAR): " + drive.programFile().string() + "\n");
}

TEST(CaseRunner, ProgramOverAFileSizeLimitKeepsTheLastProgram)
{
    // A file size limit of 1024 bytes stops the real write part way, as a
    // full drive does; the batch file fits, the longer program does not.
    TempDrive drive;
    ASSERT_EQ(runCase(drive, kExampleCase).exit, 0);
    const std::string program = readFile(drive.programFile());
    // trap '' XFSZ lets the runner ignore the file-size signal, so the write fails with an error
    // instead of killing it. ulimit -f 2 is the 1024-byte limit. The deeper Text5 makes this
    // program longer than the first run's.
    const CaseRun run = runCase(drive, std::string(kExampleCase) + "Text5=-30\n", "trap '' XFSZ; ulimit -f 2; ");
    EXPECT_EQ(run.exit, 3);
    EXPECT_EQ(run.out, "PROGRAM DOSYASI YAZILAMADI (DOSYA ÇOK BÜYÜK): " + drive.programFile().string() + "\n");
    EXPECT_EQ(readFile(drive.programFile()), program);
    const auto names = std::distance(std::filesystem::directory_iterator(drive.path()), {});
    EXPECT_EQ(names, 3); // the case, the batch file and the program: no draft
}

TEST(CaseRunner, TextIsEverythingAfterTheFirstEqualsSign)
{
    TempDrive drive;
    const CaseRun run = runCase(drive, std::string(kExampleCase) + "Text13= 1 500=x\n");
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out.rfind("G17\r\nM08\r\nM03\r\nS1500\r\nG0X0Y0\r\n", 0), 0u) << run.out;
}

} // namespace
} // namespace kavro::test
