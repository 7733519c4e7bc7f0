#include "frame/program.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace kavro {

namespace {

// Room beyond the byte bound for the line that passes it and is refused:
// the line is written before it is measured.
constexpr std::size_t kLineRoom = std::size_t{1} << 16;

} // namespace

Program::Program(std::size_t maxLines, std::size_t maxBytes) : maxLines_(maxLines), maxBytes_(maxBytes)
{
    text_.reserve(std::min({maxLines * kBytesPerLine, maxBytes, kMaxBytes}) + kLineRoom);
#ifdef MADV_HUGEPAGE
    // A long program fills its memory page by page, and taking in a page
    // costs more than writing it; large pages take that cost a few hundred
    // times less often. Only whole large pages inside the room can be asked.
    constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(text_.data());
    const std::uintptr_t first = (begin + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t last = (begin + text_.capacity()) & ~(kLarge - 1);
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
    end_ = text_.data();
}

char* Program::makeReady(char* p, std::size_t bytes)
{
    constexpr std::size_t kStretch = std::size_t{1} << 18;
    const auto at = static_cast<std::size_t>(p - text_.data());
    // Within the room set aside the stretch stops at its end, so that the
    // text moves only for a line that does not fit in it.
    text_.resize(std::max(at + bytes, std::min(text_.size() + kStretch, text_.capacity())));
    end_ = text_.data() + text_.size();
    return text_.data() + at;
}

std::string Program::release()
{
    text_.resize(size_);
    lines_ = 0;
    size_ = 0;
    std::string text = std::move(text_);
    text_ = std::string();
    end_ = text_.data();
    return text;
}

} // namespace kavro
