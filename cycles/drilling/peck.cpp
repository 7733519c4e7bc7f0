#include "cycles/drilling/peck.h"

#include <cmath>

namespace kavro {

std::optional<std::string> refusePeckInputs(const PeckInputs& in)
{
    if (in.startLevel < in.finalDepth)
        return kStartBelowDepthMessage;
    return std::nullopt;
}

void PeckSequence::start()
{
    level_ = in_.startLevel;
    p_.add("G0", ps_.a3, ps_.s * r(level_));
}

void PeckSequence::drill(double first, double second)
{
    p_.add("G1", ps_.a1, r(first), ps_.a2, r(second), "F", in_.feed);
    const double step = std::fabs(in_.depthStep);
    // Each peck's level comes from the previous one by one subtraction, and
    // every hole ends with a peck at the final depth. A step too small to
    // lower the level never ends here: the program's line bound refuses it.
    do {
        level_ -= step;
        if (level_ < in_.finalDepth)
            level_ = in_.finalDepth;
        p_.add("G1", ps_.a3, ps_.s * level_, "F", in_.plungeFeed);
        p_.add("G0", ps_.a3, ps_.s * r(level_ + kClearance));
    } while (level_ > in_.finalDepth);
    level_ = in_.startLevel;
    p_.add("G0", ps_.a3, ps_.s * r(level_));
}

} // namespace kavro
