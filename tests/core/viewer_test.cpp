/*
 * Tests how the viewer batch file is turned into a process start. A recording starter stands in
 * for launching, so each test can read which program, arguments and working folder would have been
 * used. Viewer files are placed under a temporary drive folder and the batch is written as CR LF
 * lines. runViewerBatch returns an empty string on success or a message on failure. The generate
 * case shows that a missing viewer is reported only after the pane and both files exist, and the
 * last test ties the drive folder to the wine prefix.
 */
#include "cycles/forms.h"
#include "frame/viewer.h"
#include "support.h"

#include <fstream>

namespace kavro::test {
namespace {

struct Start {
    std::string program;
    std::vector<std::string> arguments;
    std::filesystem::path folder;
};

// Records every start request in order and answers with canStart, so a test can make starting fail
// without a real process.
class RecordingStarter : public ProcessStarter {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder) override
    {
        starts.push_back({program, arguments, folder});
        return canStart;
    }
    std::vector<Start> starts;
    bool canStart = true;
};

// Writes each line followed by CR LF in binary mode, so no newline translation changes the bytes.
// By default the lines come from batchLines().
void writeBatch(const std::filesystem::path& path, const std::vector<std::string>& lines = batchLines())
{
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : lines)
        out << line << "\r\n";
}

// Puts a stand-in for the viewer's program at `relative` under `drive`.
std::filesystem::path installViewer(const std::filesystem::path& drive,
                                    const std::filesystem::path& relative = "Program Files/NCPlot v2.05/NCPlot.exe")
{
    const auto program = drive / relative;
    std::filesystem::create_directories(program.parent_path());
    std::ofstream(program) << "MZ";
    return program;
}

TEST(ViewerBatch, StartsTheViewerInItsFolderWithTheProgramOnDriveC)
{
    TempDrive drive;
    const auto viewer = installViewer(drive.path());
    writeBatch(drive.batchFile());
    RecordingStarter starter;
    EXPECT_EQ(runViewerBatch(drive.batchFile(), drive.path(), starter), "");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "wine");
    // The viewer is handed over as a bare file name and runs from its own folder. The batch's
    // argument becomes a path on drive C: with backslashes.
    EXPECT_EQ(starter.starts[0].arguments, (std::vector<std::string>{"NCPlot.exe", "C:\\ALANTEMIZLEME.TXT"}));
    EXPECT_EQ(starter.starts[0].folder, viewer.parent_path());
}

TEST(ViewerBatch, NamesAreFoundWithoutRegardToCase)
{
    TempDrive drive;
    const auto viewer = installViewer(drive.path(), "PROGRAM FILES/ncplot V2.05/ncplot.EXE");
    writeBatch(drive.batchFile());
    RecordingStarter starter;
    EXPECT_EQ(runViewerBatch(drive.batchFile(), drive.path(), starter), "");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].folder, viewer.parent_path());
}

TEST(ViewerBatch, ArgumentRootedOnTheDriveIsHandedOverOnDriveC)
{
    const struct {
        const char* line;
        std::vector<std::string> arguments;
    } table[] = {
        {"VIEW.EXE/ALANTEMIZLEME.TXT", {"VIEW.EXE", "C:\\ALANTEMIZLEME.TXT"}},
        {"VIEW.EXE/CNC/PARCA 1.TXT", {"VIEW.EXE", "C:\\CNC\\PARCA 1.TXT"}},
        {"VIEW.EXE", {"VIEW.EXE"}},
    };
    for (const auto& row : table) {
        TempDrive drive;
        installViewer(drive.path(), "VIEW.EXE");
        // The viewer line sits between a root change and exit/b. A line without a slash hands over
        // the program name alone.
        writeBatch(drive.batchFile(), {"cd\\", row.line, "exit/b"});
        RecordingStarter starter;
        EXPECT_EQ(runViewerBatch(drive.batchFile(), drive.path(), starter), "") << row.line;
        ASSERT_EQ(starter.starts.size(), 1u) << row.line;
        EXPECT_EQ(starter.starts[0].arguments, row.arguments) << row.line;
    }
}

TEST(ViewerBatch, WineThatCannotStartIsReported)
{
    TempDrive drive;
    installViewer(drive.path());
    writeBatch(drive.batchFile());
    RecordingStarter starter;
    // Every start now reports failure, and the message names wine, the program the starter was
    // asked to run.
    starter.canStart = false;
    EXPECT_EQ(runViewerBatch(drive.batchFile(), drive.path(), starter), "GÖRÜNTÜLEYİCİ BAŞLATILAMADI: wine");
}

// Every way the viewer can be missing is reported after both files are
// written and the pane is filled, and wine is not started in vain.
TEST(ViewerBatch, MissingViewerIsReportedAfterTheFilesAreWritten)
{
    const struct {
        const char* name;
        void (*arrange)(const std::filesystem::path& drive);
        bool prefixMissing;
    } table[] = {
        {"nothing installed", [](const std::filesystem::path&) {}, false},
        {"folder without the program",
         [](const std::filesystem::path& d) { std::filesystem::create_directories(d / "Program Files/NCPlot v2.05"); },
         false},
        {"a folder named like the program",
         [](const std::filesystem::path& d) {
             // A directory at the program's path is not taken for the program.
             std::filesystem::create_directories(d / "Program Files/NCPlot v2.05/NCPlot.exe");
         },
         false},
        {"in the 32-bit program folder",
         [](const std::filesystem::path& d) { installViewer(d, "Program Files (x86)/NCPlot v2.05/NCPlot.exe"); },
         false},
        {"no prefix at all", [](const std::filesystem::path&) {}, true},
    };
    for (const auto& row : table) {
        TempDrive temp;
        // The last row points the drive at a path under a prefix folder that nothing creates
        // beforehand.
        const auto drive = row.prefixMissing ? temp.path() / "no-such-prefix" / "drive_c" : temp.path();
        row.arrange(drive);
        RecordingStarter starter;
        const Outcome o =
            generate(rectangular::pocketForm(),
                     boxes({{2, "40"}, {3, "30"}, {9, "10"}, {7, "8"}, {5, "-3"}, {4, "2"}, {13, "800"}}), 1, drive,
                     &starter);
        EXPECT_EQ(o.kind, Outcome::LaunchFailed) << row.name;
        // Whichever way the viewer is missing, the message names the path where it was expected
        // under the drive, including in the 32-bit folder row.
        EXPECT_EQ(o.message, "GÖRÜNTÜLEYİCİ BULUNAMADI: " + (drive / "Program Files/NCPlot v2.05/NCPlot.exe").string())
            << row.name;
        EXPECT_TRUE(starter.starts.empty()) << row.name;
        ASSERT_TRUE(o.pane.has_value()) << row.name;
        // rfind at position 0 checks that the pane begins with the program's opening lines.
        EXPECT_EQ(o.pane->rfind("G17\r\nM08\r\nM03\r\nS800\r\n", 0), 0u) << row.name;
        EXPECT_EQ(readFile(drive / kProgramFileName), *o.pane + "\r\n") << row.name;
        EXPECT_EQ(readFile(drive / kBatchFileName), "Cls\r\nCD\\\r\nCls\r\ncd\\\r\ncd Program Files\r\n"
                                                    "cd NCPlot v2.05\r\nNCPlot.exe/ALANTEMIZLEME.TXT\r\nCls\r\nexit/b\r\n")
            << row.name;
    }
}

TEST(ViewerBatch, DriveComesFromTheWinePrefix)
{
    // WINEPREFIX is process-wide, so its value is saved and put back at the end. A prefix that was
    // unset stays unset.
    const char* saved = std::getenv("WINEPREFIX");
    const std::string keep = saved ? saved : "";
    setenv("WINEPREFIX", "/tmp/some-prefix", 1);
    EXPECT_EQ(driveC(), std::filesystem::path("/tmp/some-prefix/drive_c"));
    unsetenv("WINEPREFIX");
    // Without the variable, the drive is .wine/drive_c under HOME.
    EXPECT_EQ(driveC(), std::filesystem::path(std::getenv("HOME")) / ".wine" / "drive_c");
    if (saved)
        setenv("WINEPREFIX", keep.c_str(), 1);
}

} // namespace
} // namespace kavro::test
