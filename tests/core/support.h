#pragma once

#include "frame/generate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kavro::test {

// A fresh folder standing for drive C:, removed afterwards.
class TempDrive {
public:
    TempDrive()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kavro-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDrive() { std::filesystem::remove_all(path_); }
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path programFile() const { return path_ / kProgramFileName; }
    std::filesystem::path batchFile() const { return path_ / kBatchFileName; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Program lines written one after another with blanks between them, as the
// worked examples give them, turned into the pane's text: CR LF lines.
inline std::string programText(const std::string& spaced)
{
    std::istringstream in(spaced);
    std::string word, text;
    while (in >> word)
        text.append(word).append("\r\n");
    return text;
}

// Box texts from "Text2=40" style pairs.
inline BoxTexts boxes(std::initializer_list<std::pair<int, const char*>> pairs)
{
    BoxTexts t;
    for (const auto& [n, text] : pairs)
        t[n] = text;
    return t;
}

// Box changes a case makes to a base set of texts.
using Changes = std::vector<std::pair<int, const char*>>;

inline BoxTexts changed(BoxTexts texts, const Changes& changes)
{
    for (const auto& [n, text] : changes)
        texts[n] = text;
    return texts;
}

// The text with every `from` replaced by `to`: a variant of a whole program.
inline std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace kavro::test
