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
// written. It holds at most `maxLines` lines; one more, or a value that is
// not finite, refuses the program. Every loop of every cycle writes a line
// per round, so this bound ends any loop that would not end by itself.
class Program {
public:
    static constexpr std::size_t kMaxLines = 1'000'000;

    // Sets aside room for lines of up to 64 bytes at once: only the part
    // that is written takes memory, and the text never moves while it grows
    // to that size.
    explicit Program(std::size_t maxLines = kMaxLines);

    // Writes one line: its items back to back, ended by CR LF. Text items
    // (words, letters, the integer "0") are written as they are; a double is
    // written as its number text. A line is refused whole: nothing of it is
    // written when it would pass the bound or holds a value not finite.
    template <typename... Items>
    void add(const Items&... items)
    {
        if (lines_ == maxLines_)
            throw ProgramRefused(kTooLongMessage);
        if (!(finite(items) && ...))
            throw ProgramRefused(kNotComputableMessage);
        const std::size_t start = text_.size();
        try {
            LineWriter line(text_);
            (line.put(items), ...);
            line.end();
        } catch (...) {
            text_.resize(start);
            throw;
        }
        ++lines_;
    }

    const std::string& text() const { return text_; }
    std::size_t lines() const { return lines_; }
    // Hands the text over and leaves the program empty.
    std::string release() { lines_ = 0; return std::move(text_); }

private:
    static bool finite(double value) { return std::isfinite(value); }
    static bool finite(std::string_view) { return true; }
    // Integers are written as text ("0") so that no int is taken for a
    // coordinate by mistake.
    template <typename T>
        requires std::is_integral_v<T>
    static bool finite(T) = delete;

    // Gathers a line on the stack and appends it to the text in one piece:
    // a line is a handful of short items, each too short to be worth a
    // call of its own.
    class LineWriter {
    public:
        explicit LineWriter(std::string& text) : text_(text) {}
        void put(double value)
        {
            if (static_cast<std::size_t>(end_ - p_) < kMaxNumberText)
                flush();
            p_ = writeNumberText(p_, value);
        }
        void put(const char* word)
        {
            for (; *word; ++word)
                putChar(*word);
        }
        void put(std::string_view word)
        {
            for (char c : word)
                putChar(c);
        }
        void end()
        {
            putChar('\r');
            putChar('\n');
            flush();
        }

    private:
        void putChar(char c)
        {
            if (p_ == end_)
                flush();
            *p_++ = c;
        }
        void flush()
        {
            text_.append(buf_, p_);
            p_ = buf_;
        }

        std::string& text_;
        char buf_[2 * kMaxNumberText];
        char* p_ = buf_;
        char* const end_ = buf_ + sizeof buf_;
    };

    std::size_t maxLines_;
    std::size_t lines_ = 0;
    std::string text_;
};

// Coordinate rounding in the short form the cycles use: r(v).
inline double r(double value) { return roundCoord(value); }

} // namespace kavro
