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

// Program lines written one after another with blanks between them turned
// into the pane's text: CR LF lines.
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

// A program that a form writes for its base boxes with some changed.
struct ProgramCase {
    const char* name;
    int plane;
    Changes changes;
    std::string program; // lines with blanks between them
};

enum class Match {
    Whole, // the program is the whole pane
    Part, // the program's lines stand in a row somewhere in the pane
};

// Runs each case through the whole generate sequence and compares the pane
// with the case's program.
inline void expectPrograms(const FormDescription& form, const BoxTexts& base, const std::vector<ProgramCase>& table,
                           Match match = Match::Whole)
{
    for (const ProgramCase& c : table) {
        TempDrive drive;
        const Outcome o = generate(form, changed(base, c.changes), c.plane, drive.path(), nullptr);
        ASSERT_EQ(o.kind, Outcome::Done) << c.name << ": " << o.message;
        if (match == Match::Whole)
            EXPECT_EQ(*o.pane, programText(c.program)) << c.name;
        else
            EXPECT_NE(o.pane->find(programText(c.program)), std::string::npos) << c.name << "\n" << *o.pane;
    }
}

// A click that a form refuses: its base boxes with some changed.
struct RefusalCase {
    Changes changes;
    int plane;
    Outcome::Kind kind;
    std::string message;
    const char* name = ""; // what the case shows, where the message does not say it
};

// Writes the base program (plane code 1) so that both files exist, then
// runs each case: refused with its kind and message, no pane, and both
// files exactly as the base program left them.
inline void expectRefusals(const FormDescription& form, const BoxTexts& base, const std::vector<RefusalCase>& table)
{
    TempDrive drive;
    ASSERT_EQ(generate(form, base, 1, drive.path(), nullptr).kind, Outcome::Done);
    const std::string program = readFile(drive.programFile());
    const std::string batch = readFile(drive.batchFile());
    for (const RefusalCase& r : table) {
        SCOPED_TRACE(std::string(r.name) + " " + r.message);
        const Outcome o = generate(form, changed(base, r.changes), r.plane, drive.path(), nullptr);
        EXPECT_EQ(o.kind, r.kind);
        EXPECT_EQ(o.message, r.message);
        EXPECT_FALSE(o.pane.has_value());
        EXPECT_EQ(readFile(drive.programFile()), program);
        EXPECT_EQ(readFile(drive.batchFile()), batch);
    }
}

} // namespace kavro::test
