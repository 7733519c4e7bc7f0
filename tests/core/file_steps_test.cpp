#include "cycles/forms.h"
#include "support.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace kavro::test {
namespace {

BoxTexts example()
{
    return boxes({{2, "40"}, {3, "30"}, {9, "10"}, {7, "8"}, {5, "-3"}, {4, "2"}, {13, "800"}});
}

// Writes through fwrite until `budget` bytes have gone in, then gives out
// with `error`, as a drive that fills up does.
struct GivingOut {
    std::size_t budget;
    int error;
    std::size_t operator()(std::FILE* file, std::string_view data)
    {
        const std::size_t n = std::min(budget, data.size());
        const std::size_t written = std::fwrite(data.data(), 1, n, file);
        budget -= written;
        if (written < data.size())
            errno = error;
        return written;
    }
};

class NoStart : public ProcessStarter {
public:
    bool start(const std::string&, const std::vector<std::string>&, const std::filesystem::path&) override
    {
        started = true;
        return true;
    }
    bool started = false;
};

std::size_t batchSize()
{
    std::size_t n = 0;
    for (const auto& line : batchLines())
        n += line.size() + 2;
    return n;
}

std::string exampleProgram()
{
    TempDrive drive;
    const Outcome o = generate(rectangular::pocketForm(), example(), 1, drive.path(), nullptr);
    return o.pane.value_or("");
}

// A write that gives out part way, in each of the three writing steps,
// leaves no cut-off file, stops there and says why.
TEST(FileSteps, WriteThatGivesOutPartWayLeavesNoCutOffFile)
{
    const std::string program = exampleProgram();
    ASSERT_GT(program.size(), 200u);
    enum Step { Batch, Program, Rewrite };
    const struct {
        const char* name;
        Step step;
        std::size_t budget;
    } table[] = {
        {"batch file", Batch, 20},
        {"program", Program, batchSize() + 100},
        {"rewrite", Rewrite, batchSize() + program.size() + 100},
    };
    for (const auto& row : table) {
        TempDrive drive;
        NoStart starter;
        const Outcome o = generate(rectangular::pocketForm(), example(), 1, drive.path(), &starter,
                                   GivingOut{row.budget, ENOSPC});
        EXPECT_EQ(o.kind, Outcome::FileFailed) << row.name;
        EXPECT_FALSE(starter.started) << row.name;
        if (row.step == Batch) {
            EXPECT_EQ(o.message, "GÖRÜNTÜLEYİCİ DOSYASI YAZILAMADI (DİSKTE BOŞ YER YOK): " + drive.batchFile().string());
            EXPECT_FALSE(std::filesystem::exists(drive.batchFile()));
            EXPECT_EQ(readFile(drive.programFile()), ""); // emptied, not cut off
            EXPECT_FALSE(o.pane.has_value());
            continue;
        }
        EXPECT_EQ(o.message, "PROGRAM DOSYASI YAZILAMADI (DİSKTE BOŞ YER YOK): " + drive.programFile().string())
            << row.name;
        EXPECT_FALSE(std::filesystem::exists(drive.programFile())) << row.name;
        EXPECT_EQ(std::filesystem::file_size(drive.batchFile()), batchSize()) << row.name;
        EXPECT_EQ(o.pane, row.step == Program ? "" : program) << row.name;
    }
}

TEST(FileSteps, CommonCausesAreNamedBesideThePath)
{
    const struct {
        int error;
        const char* cause; // nullptr: the step and the path alone
    } table[] = {
        {EACCES, "ERİŞİM İZNİ YOK"},       {EPERM, "ERİŞİM İZNİ YOK"},
        {ENOSPC, "DİSKTE BOŞ YER YOK"},    {EDQUOT, "DİSKTE BOŞ YER YOK"},
        {EROFS, "SALT OKUNUR DOSYA SİSTEMİ"}, {EIO, nullptr},
    };
    for (const auto& row : table) {
        TempDrive drive;
        const Outcome o =
            generate(rectangular::pocketForm(), example(), 1, drive.path(), nullptr, GivingOut{batchSize(), row.error});
        const std::string cause = row.cause ? std::string(" (") + row.cause + ")" : "";
        EXPECT_EQ(o.message, "PROGRAM DOSYASI YAZILAMADI" + cause + ": " + drive.programFile().string()) << row.error;
        EXPECT_FALSE(std::filesystem::exists(drive.programFile())) << row.error;
    }
}

} // namespace
} // namespace kavro::test
