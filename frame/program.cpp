#include "frame/program.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace kavro {

Program::Program(std::size_t maxLines) : maxLines_(maxLines)
{
    text_.reserve(std::min(maxLines, kMaxLines) * 64);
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
}

} // namespace kavro
