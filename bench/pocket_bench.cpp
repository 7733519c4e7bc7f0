// Runs the rectangular pocket's whole generate sequence, files included,
// for programs of about 250,000, 500,000 and 1,000,000 lines, each in a
// process of its own, and prints the time and the peak memory of each.

#include "cycles/forms.h"
#include "frame/generate.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A 40 x 30 pocket with a 10 tool and side step 8 writes 16 lines a level
// and 11 more for the header, the entry, the final retract and the footer.
int runOnce(long targetLines, const std::filesystem::path& drive)
{
    const long levels = (targetLines - 11) / 16;
    kavro::BoxTexts texts = {
        {2, "40"}, {3, "30"}, {9, "10"}, {7, "8"}, {5, std::to_string(-levels)}, {4, "1"},
        {6, "500"}, {8, "10"}, {13, "800"},
    };
    const auto start = std::chrono::steady_clock::now();
    const kavro::Outcome outcome = kavro::generate(kavro::rectangular::pocketForm(), texts, 1, drive, nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (outcome.kind != kavro::Outcome::Done) {
        std::printf("%ld lines: refused: %s\n", targetLines, outcome.message.c_str());
        return 1;
    }
    long lines = 0;
    for (char c : *outcome.pane)
        lines += c == '\n';
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%9ld lines  %7.3f s  peak %7.1f MiB\n", lines, seconds, usage.ru_maxrss / 1024.0);
    return 0;
}

} // namespace

int main()
{
    const std::filesystem::path drive = std::filesystem::temp_directory_path() / "kavro-bench";
    std::filesystem::create_directories(drive);
    for (long target : {250'000L, 500'000L, 1'000'000L}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int code = runOnce(target, drive);
            std::fflush(stdout);
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    std::filesystem::remove_all(drive);
    return 0;
}
