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

} // namespace

std::string runViewerBatch(const std::filesystem::path& batchFile, const std::filesystem::path& drive,
                           ProcessStarter& starter)
{
    std::ifstream in(batchFile, std::ios::binary);
    if (!in)
        return "GÖRÜNTÜLEYİCİ DOSYASI OKUNAMADI: " + batchFile.string();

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
            const std::filesystem::path next = folder / trim(line.substr(3));
            std::error_code ec;
            if (std::filesystem::is_directory(next, ec))
                folder = next;
            continue;
        }
        const auto slash = line.find('/');
        std::vector<std::string> arguments{line.substr(0, slash)};
        if (slash != std::string::npos)
            arguments.push_back(line.substr(slash));
        if (!starter.start("wine", arguments, folder))
            return "GÖRÜNTÜLEYİCİ BAŞLATILAMADI: wine";
    }
    return {};
}

} // namespace kavro
