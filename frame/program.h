#pragma once

#include "frame/number_text.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace kavro {

inline constexpr const char* kTooLongMessage = "BU DEĞERLERLE PROGRAM ÇOK UZUN OLUR";
inline constexpr const char* kNotComputableMessage = "BU DEĞERLERLE TAKIM YOLU HESAPLANAMAZ";

// Thrown while a program is built in memory when the inputs cannot give a
// program worth writing: too many lines, or a value that is not a number.
// The click is refused with the message before any file is touched.
class ProgramRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole program built in memory, line by line, before any file is
// written. It holds at most `maxLines` lines and `maxBytes` bytes; a line
// beyond either bound, or a value that is not finite, refuses the program.
// Every loop of every cycle writes a line per round, so the line bound ends
// any loop that would not end by itself; the byte bound keeps the program's
// size in check when typed values of hundreds of digits make every line
// hundreds of bytes long.
class Program {
public:
    static constexpr std::size_t kMaxLines = 1'000'000;
    // An honest line is under about 50 bytes: a few words and coordinates
    // of three decimals, and at worst an unrounded feed, a 15-digit entry
    // point or a plunge residue such as 0.000000000000000138777878078145.
    // The longest honest programs (a million lines) come to 9 to 26 MB. A
    // bound of 64 bytes a line on average lies above every one of them, and
    // refuses a program of outsized numbers after at most 64 MB of text.
    static constexpr std::size_t kBytesPerLine = 64;
    static constexpr std::size_t kMaxBytes = kMaxLines * kBytesPerLine;

    // Sets aside room for the whole program at once, up to 64 bytes a line
    // (and the byte bound): only the part that is written takes memory, and
    // the text never moves while it grows to that size.
    explicit Program(std::size_t maxLines = kMaxLines, std::size_t maxBytes = kMaxBytes);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Writes one line: its items back to back, ended by CR LF. Text items
    // (words, letters, the integer "0") are written as they are; a double is
    // written as its number text. A line is refused whole: nothing of it is
    // written when it would pass a bound or holds a value not finite.
    template <typename... Items>
    void add(const Items&... items)
    {
        if (lines_ == maxLines_)
            throw ProgramRefused(kTooLongMessage);
        if (!(finite(items) && ...))
            throw ProgramRefused(kNotComputableMessage);
        // Written straight into the text's memory; the line counts once it
        // is whole.
        char* p = text_.data() + size_;
        ((p = put(p, items)), ...);
        p = put(p, "\r\n");
        const auto size = static_cast<std::size_t>(p - text_.data());
        if (size > maxBytes_)
            throw ProgramRefused(kTooLongMessage);
        size_ = size;
        ++lines_;
    }

    std::string_view text() const { return {text_.data(), size_}; }
    std::size_t lines() const { return lines_; }
    // Hands the text over and leaves the program empty.
    std::string release();

private:
    static bool finite(double value) { return std::isfinite(value); }
    static bool finite(std::string_view) { return true; }
    // Integers are written as text ("0") so that no int is taken for a
    // coordinate by mistake.
    template <typename T>
        requires std::is_integral_v<T>
    static bool finite(T) = delete;

    char* put(char* p, double value)
    {
        if (static_cast<std::size_t>(end_ - p) < kMaxNumberText)
            p = makeReady(p, kMaxNumberText);
        return writeNumberText(p, value);
    }
    char* put(char* p, const char* word) { return put(p, std::string_view(word)); }
    char* put(char* p, std::string_view word)
    {
        for (char c : word) {
            if (p == end_)
                p = makeReady(p, 1);
            *p++ = c;
        }
        return p;
    }
    // Makes at least `bytes` more ready to be written behind `p`, and a
    // stretch more, so that this is seldom done; returns where `p` now is.
    char* makeReady(char* p, std::size_t bytes);

    std::size_t maxLines_;
    std::size_t maxBytes_;
    std::size_t lines_ = 0;
    // The program is text_[0, size_); the rest of text_ is made ready for
    // the lines to come.
    std::string text_;
    std::size_t size_ = 0;
    char* end_ = nullptr;
};

// Coordinate rounding in the short form the cycles use: r(v).
inline double r(double value) { return roundCoord(value); }

} // namespace kavro
