#include "cycles/forms.h"
#include "support.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>

namespace kavro::test {
namespace {

namespace fs = std::filesystem;

// The pocket of 40 x 30; `depth` sets its final depth, so that two clicks
// write two different programs.
BoxTexts example(const char* depth = "-3")
{
    return boxes({{2, "40"}, {3, "30"}, {9, "10"}, {7, "8"}, {5, depth}, {4, "2"}, {13, "800"}});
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
    bool start(const std::string&, const std::vector<std::string>&, const fs::path&) override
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

// Everything in a folder, by name: a file's bytes, or what else is there.
std::map<std::string, std::string> contents(const fs::path& folder)
{
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        const std::string name = entry.path().filename().string();
        if (fs::is_symlink(status))
            found[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status))
            found[name] = readFile(entry.path()) + " mode " + std::to_string(static_cast<int>(status.permissions()));
        else
            found[name] = fs::is_directory(status) ? "folder" : "special";
    }
    return found;
}

// A file step that fails keeps the program of the last click: the folder
// holds exactly what it held before the click (the batch file's nine lines
// are the same at every click), no draft is left, and the message names
// the step, the cause and the path.
TEST(FileSteps, FailedStepKeepsTheLastProgramAndLeavesNoDraft)
{
    enum PaneAfter { Kept, Cleared, NewProgram };
    struct Row {
        const char* name;
        // Changes the drive after the first click; returns the folder the
        // second click takes for drive C:.
        std::function<fs::path(const TempDrive&)> setup;
        std::size_t budget; // bytes the second click may write; 0: no limit
        const char* step;
        const char* cause;
        const char* file;
        PaneAfter pane;
    };
    auto same = [](const TempDrive& d) { return d.path(); };
    auto replaced = [](const char* file, std::function<void(const fs::path&)> make) {
        return [file, make](const TempDrive& d) {
            fs::remove(d.path() / file);
            make(d.path() / file);
            return d.path();
        };
    };
    auto folder = [](const fs::path& p) { fs::create_directory(p); };
    auto pipe = [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); };
    auto readOnly = [](const char* file) {
        return [file](const TempDrive& d) {
            fs::permissions(d.path() / file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            return d.path();
        };
    };
    const std::string program = []() {
        TempDrive d;
        return generate(rectangular::pocketForm(), example("-6"), 1, d.path(), nullptr).pane.value_or("");
    }();
    ASSERT_GT(program.size(), 200u);
    const char* create = "PROGRAM DOSYASI OLUŞTURULAMADI";
    const char* write = "PROGRAM DOSYASI YAZILAMADI";
    const char* batch = "GÖRÜNTÜLEYİCİ DOSYASI YAZILAMADI";
    const Row table[] = {
        {"folder for the program", replaced(kProgramFileName, folder), 0, create, "AYNI ADDA BİR KLASÖR VAR",
         kProgramFileName, Kept},
        {"folder for the batch file", replaced(kBatchFileName, folder), 0, batch, "AYNI ADDA BİR KLASÖR VAR",
         kBatchFileName, Kept},
        {"read-only program", readOnly(kProgramFileName), 0, create, "SALT OKUNUR DOSYA", kProgramFileName, Kept},
        {"read-only batch file", readOnly(kBatchFileName), 0, batch, "SALT OKUNUR DOSYA", kBatchFileName, Kept},
        {"pipe for the program", replaced(kProgramFileName, pipe), 0, create, "AYNI ADDA ÖZEL BİR DOSYA VAR",
         kProgramFileName, Kept},
        {"pipe for the batch file", replaced(kBatchFileName, pipe), 0, batch, "AYNI ADDA ÖZEL BİR DOSYA VAR",
         kBatchFileName, Kept},
        {"drive folder that is a file",
         [](const TempDrive& d) {
             std::ofstream(d.path() / "C") << "not a folder";
             return d.path() / "C";
         },
         0, create, "YOLDAKİ BİR AD KLASÖR DEĞİL", kProgramFileName, Kept},
        {"drive folder a link that leads nowhere",
         [](const TempDrive& d) {
             fs::create_symlink(d.path() / "gone", d.path() / "C");
             return d.path() / "C";
         },
         0, create, "YOL BULUNAMADI", kProgramFileName, Kept},
        {"disk full in the batch file", same, 20, batch, "DİSKTE BOŞ YER YOK", kBatchFileName, Kept},
        {"disk full in the program", same, batchSize() + 100, write, "DİSKTE BOŞ YER YOK", kProgramFileName,
         Cleared},
        {"disk full in the rewrite", same, batchSize() + program.size() + 100, write, "DİSKTE BOŞ YER YOK",
         kProgramFileName, NewProgram},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        TempDrive drive;
        ASSERT_EQ(generate(rectangular::pocketForm(), example(), 1, drive.path(), nullptr).kind, Outcome::Done);
        const fs::path driveC = row.setup(drive);
        const auto before = contents(drive.path());
        NoStart starter;
        FileWrite giveOut;
        if (row.budget)
            giveOut = GivingOut{row.budget, ENOSPC};
        const Outcome o = generate(rectangular::pocketForm(), example("-6"), 1, driveC, &starter, giveOut);
        EXPECT_EQ(o.kind, Outcome::FileFailed);
        EXPECT_EQ(o.message, std::string(row.step) + " (" + row.cause + "): " + (driveC / row.file).string());
        EXPECT_EQ(contents(drive.path()), before);
        EXPECT_FALSE(starter.started);
        if (row.pane == Kept)
            EXPECT_FALSE(o.pane.has_value());
        else
            EXPECT_EQ(o.pane, row.pane == Cleared ? "" : program);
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
        {EROFS, "SALT OKUNUR DOSYA SİSTEMİ"}, {EFBIG, "DOSYA ÇOK BÜYÜK"},
        {EIO, nullptr},
    };
    for (const auto& row : table) {
        TempDrive drive;
        const Outcome o =
            generate(rectangular::pocketForm(), example(), 1, drive.path(), nullptr, GivingOut{batchSize(), row.error});
        const std::string cause = row.cause ? std::string(" (") + row.cause + ")" : "";
        EXPECT_EQ(o.message, "PROGRAM DOSYASI YAZILAMADI" + cause + ": " + drive.programFile().string()) << row.error;
        EXPECT_EQ(contents(drive.path()).size(), 1u) << row.error; // the batch file alone
    }
}

// A click replaces what the files' names lead to: a link to the program
// file stays a link to it, and each file keeps its permissions.
TEST(FileSteps, LinkAndPermissionsOfTheFilesStay)
{
    TempDrive drive;
    const fs::path real = drive.path() / "programs" / "LAST.TXT";
    fs::create_directory(real.parent_path());
    std::ofstream(real) << "old";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, drive.programFile());
    std::ofstream(drive.batchFile()) << "old";
    fs::permissions(drive.batchFile(), fs::perms::owner_all);

    const Outcome o = generate(rectangular::pocketForm(), example(), 1, drive.path(), nullptr);
    ASSERT_EQ(o.kind, Outcome::Done) << o.message;
    EXPECT_TRUE(fs::is_symlink(drive.programFile()));
    EXPECT_EQ(readFile(real), *o.pane + "\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::status(drive.batchFile()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(contents(drive.path()).size(), 3u); // the link, the batch file, the folder: no draft
    EXPECT_EQ(contents(real.parent_path()).size(), 1u);
}

} // namespace
} // namespace kavro::test
