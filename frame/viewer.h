#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kavro {

// The file names on the drive that stands for C: (the drive_c folder of the
// Wine prefix that runs the backplot viewer).
inline constexpr const char* kProgramFileName = "ALANTEMIZLEME.TXT";
inline constexpr const char* kBatchFileName = "A.BAT";

// The nine lines of the viewer batch file, without line ends.
const std::vector<std::string>& batchLines();

// $WINEPREFIX/drive_c, or ~/.wine/drive_c when WINEPREFIX is not set.
std::filesystem::path winePrefix();
std::filesystem::path driveC();

// Starts a program detached, without waiting for it. Returns false only
// when the program itself cannot be started.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& workingDirectory) = 0;
};

// Carries out the viewer batch file the way the Windows command interpreter
// would: "Cls" does nothing, "cd\" goes to the root of the drive, "cd NAME"
// enters a folder, "exit/b" ends, and any other line starts a program: the
// name before its first "/" with the rest of the line, from that "/" on, as
// its argument, through wine, in the folder reached. Names are matched
// without regard to case, as on Windows. An argument rooted on the current
// drive ("/NAME") is handed over as the same path on drive C: in Windows
// form ("C:\NAME"), since Wine reads a leading "/" as a Linux path. The
// program must be in the folder the lines lead to; otherwise wine is not
// started. Returns an empty string, or a message naming what failed.
std::string runViewerBatch(const std::filesystem::path& batchFile, const std::filesystem::path& drive,
                           ProcessStarter& starter);

} // namespace kavro
