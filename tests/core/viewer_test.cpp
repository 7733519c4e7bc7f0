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

void writeBatch(const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : batchLines())
        out << line << "\r\n";
}

TEST(ViewerBatch, StartsTheViewerInItsFolderThroughWine)
{
    TempDrive drive;
    const auto viewer = drive.path() / "Program Files" / "NCPlot v2.05";
    std::filesystem::create_directories(viewer);
    writeBatch(drive.batchFile());
    RecordingStarter starter;
    EXPECT_EQ(runViewerBatch(drive.batchFile(), drive.path(), starter), "");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "wine");
    EXPECT_EQ(starter.starts[0].arguments, (std::vector<std::string>{"NCPlot.exe", "/ALANTEMIZLEME.TXT"}));
    EXPECT_EQ(starter.starts[0].folder, viewer);
}

TEST(ViewerBatch, MissingViewerFolderIsTheViewersAffair)
{
    TempDrive drive;
    writeBatch(drive.batchFile());
    RecordingStarter starter;
    EXPECT_EQ(runViewerBatch(drive.batchFile(), drive.path(), starter), "");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].folder, drive.path());
}

TEST(ViewerBatch, WineThatCannotStartIsReported)
{
    TempDrive drive;
    writeBatch(drive.batchFile());
    RecordingStarter starter;
    starter.canStart = false;
    EXPECT_EQ(runViewerBatch(drive.batchFile(), drive.path(), starter), "GÖRÜNTÜLEYİCİ BAŞLATILAMADI: wine");
}

TEST(ViewerBatch, DriveComesFromTheWinePrefix)
{
    const char* saved = std::getenv("WINEPREFIX");
    const std::string keep = saved ? saved : "";
    setenv("WINEPREFIX", "/tmp/some-prefix", 1);
    EXPECT_EQ(driveC(), std::filesystem::path("/tmp/some-prefix/drive_c"));
    unsetenv("WINEPREFIX");
    EXPECT_EQ(driveC(), std::filesystem::path(std::getenv("HOME")) / ".wine" / "drive_c");
    if (saved)
        setenv("WINEPREFIX", keep.c_str(), 1);
}

} // namespace
} // namespace kavro::test
