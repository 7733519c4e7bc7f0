#include "frame/viewer.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace kavro {

const std::vector<std::string>& batchLines()
{
    static const std::vector<std::string> lines = {
        "Cls",
        "CD\\",
        "Cls",
        "cd\\",
        "cd Program Files",
        "cd NCPlot v2.05",
        "NCPlot.exe/ALANTEMIZLEME.TXT",
        "Cls",
        "exit/b",
    };
    return lines;
}

std::filesystem::path winePrefix()
{
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return prefix;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".wine";
}

std::filesystem::path driveC()
{
    return winePrefix() / "drive_c";
}

namespace {

std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The entry `name` of `folder`, found without regard to case as Windows
// finds it; `folder / name` when the folder holds no such entry.
std::filesystem::path entry(const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path exact = folder / name;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec))
        return exact;
    const std::string wanted = lower(name);
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (lower(it->path().filename().string()) == wanted)
            return it->path();
    return exact;
}

// A path rooted on the current drive, "/NAME" or "\NAME", as the same path
// on drive C: in Windows form; any other argument as it is.
std::string onDriveC(std::string argument)
{
    if (argument.empty() || (argument[0] != '/' && argument[0] != '\\'))
        return argument;
    for (char& c : argument)
        if (c == '/')
            c = '\\';
    return "C:" + argument;
}

} // namespace

std::string runViewerBatch(const std::filesystem::path& batchFile, const std::filesystem::path& drive,
                           ProcessStarter& starter)
{
    std::ifstream in(batchFile, std::ios::binary);
    if (!in)
        return "GÖRÜNTÜLEYİCİ DOSYASI OKUNAMADI: " + batchFile.string();

    // The folder the lines lead to, whether or not it is there: the viewer
    // is looked for in it, and a missing step shows in the path reported.
    std::filesystem::path folder = drive;
    std::string raw;
    while (std::getline(in, raw)) {
        const std::string line = trim(raw);
        const std::string word = lower(line);
        if (line.empty() || word == "cls")
            continue;
        if (word == "exit/b" || word == "exit")
            break;
        if (word == "cd\\" || word == "cd \\") {
            folder = drive;
            continue;
        }
        if (word.rfind("cd ", 0) == 0) {
            folder = entry(folder, trim(line.substr(3)));
            continue;
        }
        const auto slash = line.find('/');
        const std::string name = trim(line.substr(0, slash));
        const std::filesystem::path program = entry(folder, name);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(program, ec))
            return "GÖRÜNTÜLEYİCİ BULUNAMADI: " + program.string();
        std::vector<std::string> arguments{name};
        if (slash != std::string::npos)
            arguments.push_back(onDriveC(line.substr(slash)));
        if (!starter.start("wine", arguments, folder))
            return "GÖRÜNTÜLEYİCİ BAŞLATILAMADI: wine";
    }
    return {};
}

} // namespace kavro
