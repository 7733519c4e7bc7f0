#include "frame/generate.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The read-back as the operator's sequence describes it, one line at a
// time: read up to LF (or the end), drop every blank and a CR before the
// LF, append the line and CR LF.
std::string lineByLine(const std::string& file)
{
    std::string pane, line;
    bool pending = false;
    for (char c : file) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            pane += line + "\r\n";
            line.clear();
            pending = false;
        } else {
            pending = true;
            if (c != ' ')
                line += c;
        }
    }
    if (pending) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        pane += line + "\r\n";
    }
    return pane;
}

std::string paneText(std::string file)
{
    kavro::toPaneText(file);
    return file;
}

TEST(ReadBack, LinesWithoutBlanksEndedByCrLf)
{
    struct Case {
        const char* file;
        const char* pane;
    };
    const Case table[] = {
        {"", ""},
        {"G1 X2 F100\r\nM30\r\n", "G1X2F100\r\nM30\r\n"},
        {"G1\nX2\n", "G1\r\nX2\r\n"}, // LF alone: each line grows by its CR
        {"\n\n\n", "\r\n\r\n\r\n"},
        {"M30", "M30\r\n"}, // the last line without its end
        {" ", "\r\n"},
        {"A\r \n", "A\r\n"}, // the blank goes before the CR is looked at
        {"A\r\r\n", "A\r\r\n"}, // only one CR belongs to the line end
        {"X \r", "X\r\n"},
        {"A B\r\nC\nD\r\nE\n", "AB\r\nC\r\nD\r\nE\r\n"},
    };
    for (const Case& c : table)
        EXPECT_EQ(paneText(c.file), c.pane) << c.file;
}

// Texts of blanks, CRs, LFs and letters in every mixture, long enough that
// lines growing by their CR follow lines that shrank by their blanks.
TEST(ReadBack, InPlaceGivesWhatLineByLineGives)
{
    std::mt19937 random(15);
    const char alphabet[] = {'G', '1', ' ', '\r', '\n'};
    for (int round = 0; round < 2000; ++round) {
        std::string file(static_cast<std::size_t>(random() % 200), ' ');
        for (char& c : file)
            c = alphabet[random() % sizeof alphabet];
        ASSERT_EQ(paneText(file), lineByLine(file)) << round;
    }
}

} // namespace
