// kavro-bench [FORM...]
//
// For every built form, the whole generate sequence of its longest honest
// program (about 1,000,000 lines, just under the program's line bound),
// with its files, as kavro-case runs it; and beside it the floor: the same
// bytes written three times and read once, in the same folder, in the same
// run. Each form runs in a process of its own, so that its peak memory is
// its own. Prints the time, the floor, their ratio and the peak memory of
// each form, and the memory goal: twice the program's size plus 10 MB.
// Times are the best of a few rounds, so that a busy machine spoils less.

#include "cycles/forms.h"
#include "frame/generate.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// One row per form: its name, the plane code, and the boxes set as in a
// kavro-case file (other boxes keep their default text). The boxes give the
// longest program the form writes honestly: about 1,000,000 lines, with
// coordinates that need their decimals.
struct Row {
    const char* form;
    int planeCode;
    std::vector<const char*> boxes;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        // 26 spacings of 6.923: 13 pass pairs and the pass along the
        // width, with approach, plunge, lift and return 57 lines a level;
        // 17543 levels of 0.5 and 8 lines around them: 999,959.
        {"Form2", 1, {"Text2=250", "Text3=180", "Text9=12", "Text7=7", "Text4=0.5", "Text5=-8771.5",
                      "Text6=500", "Text8=10", "Text13=800"}},
        // 18 rings of spacing 6.611 x 4.667, 112 lines a level, 8928 levels.
        {"Form8", 1, {"Text2=250", "Text3=180", "Text9=12", "Text7=7", "Text4=0.5", "Text5=-4464",
                      "Text6=500", "Text8=10", "Text13=800"}},
        // One pass of 2 lines a level, 499994 levels of 0.5; the header,
        // entry, retract, return and footer add 12 lines: 1,000,000.
        {"Form9", 1, {"Text2=80.5", "Text9=12.7", "Text4=0.5", "Text5=-249997", "Text6=500", "Text8=10",
                      "Text13=800"}},
        // Rough 290.5 x 215.3 down to 250 x 180: three rings and the final
        // ring, 27 lines a level; 37036 levels of 0.5 and 11 lines around
        // them: 999,983.
        {"Form12", 1, {"Text2=250", "Text3=180", "Text9=12", "Text7=6.5", "Text10=290.5", "Text15=215.3",
                       "Text4=0.5", "Text5=-18518", "Text6=500", "Text8=10", "Text13=800"}},
        // 14 rings of spacing 10.286, 32 lines a level, 31249 levels.
        {"Form3", 1, {"Text2=300", "Text9=16", "Text7=11", "Text4=1", "Text5=-31249", "Text6=100",
                      "Text8=10", "Text10=500", "Text13=800"}},
        // 13 rings from the start radius 12 to 142, spacing 10.833, 30 lines a
        // level, 33332 levels.
        {"Form4", 1, {"Text2=300", "Text3=40", "Text9=16", "Text7=11", "Text4=1", "Text5=-33332", "Text6=100",
                      "Text8=10", "Text10=500", "Text13=800"}},
        // 13 rings of spacing 10.923 out to the wall, 30 lines a level, 33332
        // levels.
        {"Form10", 1, {"Text2=300", "Text9=16", "Text7=11", "Text4=1", "Text5=-33332", "Text6=100", "Text8=10",
                       "Text10=500", "Text13=800"}},
        // 12 rings of spacing 10.231 from 120 outside the boss inward and the
        // finishing circle, 30 lines a level, 33332 levels.
        {"Form11", 1, {"Text2=250", "Text3=120", "Text9=16", "Text7=11", "Text4=1", "Text5=-33332", "Text6=100",
                       "Text8=10", "Text10=500", "Text13=800"}},
        // A spiral of 10 turns, 27 lines a level (20 half circles, 2 closing
        // circles, 5 moves), 37036 levels: 10 + 27 x 37036 = 999982 lines.
        {"Form20", 1, {"Text5=-18518", "Text4=0.5", "Text2=117.3", "Text9=12.7", "Text7=24.6", "Text3=10",
                       "Text13=800"}},
        // A slot at 30 degrees, 5 lines a level; from the start level 2 in
        // steps of 0.25, 199997 levels: 11 + 5 x 199997 = 999996 lines.
        {"Form19", 1, {"Text7=2", "Text5=-49997.25", "Text4=0.25", "Text3=30", "Text2=80", "Text10=8",
                       "Text9=12.5", "Text13=800"}},
        // 31249 holes at 30 degrees, 15 pecks each, 32 lines a hole.
        {"Form5", 1, {"Text2=12.5", "Text3=30", "Text7=2", "Text5=-20", "Text4=1.5", "Text9=31249",
                      "Text6=2000", "Text8=10", "Text13=800"}},
        // 31249 holes on a circle of radius 1250 from 7.5 degrees, 15 pecks
        // each, 32 lines a hole.
        {"Form6", 1, {"Text2=1250", "Text3=7.5", "Text7=2", "Text5=-20", "Text4=1.5", "Text9=31249",
                      "Text6=2000", "Text8=10", "Text13=800"}},
        // A grid of 248 x 126 holes 12.7 x 10.16 apart, 15 pecks each,
        // 32 lines a hole: 31248 holes.
        {"Form7", 1, {"Text2=12.7", "Text3=10.16", "Text9=2", "Text5=-20", "Text4=1.5", "Text7=248",
                      "Text6=126", "Text10=2000", "Text8=10", "Text13=800"}},
        // 31249 holes 0.0115 degrees apart on an arc of radius 1250, 15
        // pecks each, 32 lines a hole.
        {"Form13", 1, {"Text2=1250", "Text3=7.5", "Text16=0.0115", "Text7=2", "Text5=-20", "Text4=1.5",
                       "Text9=31249", "Text6=2000", "Text8=10", "Text13=800"}},
    };
    return table;
}

constexpr int kRounds = 5;
// The goals: the sequence within this many times the floor, and a peak
// memory within twice the program's size plus 10 MB.
constexpr double kTimeGoal = 4;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// "Text12=0" sets box 12; false when the text is not of that shape.
bool setBox(const char* setting, kavro::BoxTexts& texts)
{
    const char* eq = std::strchr(setting, '=');
    if (std::strncmp(setting, "Text", 4) != 0 || !eq || eq == setting + 4)
        return false;
    int number = 0;
    for (const char* p = setting + 4; p < eq; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        number = number * 10 + (*p - '0');
    }
    texts[number] = eq + 1;
    return true;
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

// The floor: the program file's bytes written three times and read once,
// into memory made ready beforehand.
double floorSeconds(const std::filesystem::path& path, const std::string& bytes, char* readBuffer)
{
    const auto start = Clock::now();
    for (int i = 0; i < 3; ++i)
        if (!writeFile(path, bytes))
            return -1;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return -1;
    const bool read = std::fread(readBuffer, 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    return read ? since(start) : -1;
}

int runRow(const Row& row)
{
    const kavro::FormDescription* form = kavro::findForm(row.form);
    if (!form) {
        std::printf("%-6s not built\n", row.form);
        return 1;
    }
    kavro::BoxTexts texts;
    for (const char* setting : row.boxes) {
        if (!setBox(setting, texts)) {
            std::printf("%-6s bad box setting: %s\n", row.form, setting);
            return 1;
        }
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kavro-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::printf("%-6s no folder for the files\n", row.form);
        return 1;
    }
    const std::filesystem::path drive = pattern;

    double best = 1e9, bestFloor = 1e9;
    long peakKiB = 0;
    std::size_t lines = 0, bytes = 0;
    std::string fileBytes;
    std::unique_ptr<char[]> readBuffer;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        kavro::Outcome outcome = kavro::generate(*form, texts, row.planeCode, drive, nullptr);
        best = std::min(best, since(start));
        if (outcome.kind != kavro::Outcome::Done) {
            std::printf("%-6s refused: %s\n", row.form, outcome.message.c_str());
            std::filesystem::remove_all(drive);
            return 1;
        }
        if (round == 0) {
            // The peak of the sequence alone, before the floor takes memory.
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            peakKiB = usage.ru_maxrss;
            const std::string& pane = outcome.pane.value();
            lines = static_cast<std::size_t>(std::count(pane.begin(), pane.end(), '\n'));
            fileBytes = pane + "\r\n";
            bytes = fileBytes.size();
            readBuffer = std::make_unique<char[]>(bytes); // zeroed, so its pages are in
        }
        outcome = {};
        const double floor = floorSeconds(drive / "floor.txt", fileBytes, readBuffer.get());
        if (floor < 0) {
            std::printf("%-6s the floor's file steps failed\n", row.form);
            std::filesystem::remove_all(drive);
            return 1;
        }
        bestFloor = std::min(bestFloor, floor);
    }
    std::filesystem::remove_all(drive);

    const double peakMB = peakKiB * 1024 / 1e6;
    const double goalMB = 2 * (bytes / 1e6) + 10;
    const bool over = best > kTimeGoal * bestFloor || peakMB > goalMB;
    std::printf("%-6s %9zu %8.1f %9.3f %8.3f %7.1fx %9.1f %9.1f%s\n", row.form, lines, bytes / 1e6, best, bestFloor,
                best / bestFloor, peakMB, goalMB, over ? "  OVER GOAL" : "");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--row") == 0) {
        for (const Row& row : rows())
            if (std::strcmp(row.form, argv[2]) == 0)
                return runRow(row);
        return 64;
    }

    std::vector<const char*> wanted;
    for (const Row& row : rows()) {
        bool asked = argc == 1;
        for (int i = 1; i < argc; ++i)
            asked = asked || std::strcmp(argv[i], row.form) == 0;
        if (asked)
            wanted.push_back(row.form);
    }
    if (wanted.empty()) {
        std::fprintf(stderr, "usage: kavro-bench [FORM...]  (no form of that name in the table)\n");
        return 64;
    }

    std::printf("%-6s %9s %8s %9s %8s %8s %9s %9s\n", "form", "lines", "MB", "sequence", "floor", "ratio",
                "peak MB", "goal MB");
    std::fflush(stdout);
    int failed = 0;
    for (const char* name : wanted) {
        // A process of its own, started afresh, so the peak is this form's.
        const pid_t child = fork();
        if (child == 0) {
            char row[] = "--row";
            char* args[] = {argv[0], row, const_cast<char*>(name), nullptr};
            execv("/proc/self/exe", args);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return failed == 0 ? 0 : 1;
}
