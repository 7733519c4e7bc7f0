#include "cycles/drilling/peck.h"

#include "frame/tool_path.h"

#include <cmath>

namespace kavro::drilling {

std::optional<std::string> refusePeckInputs(const PeckInputs& in)
{
    return refuseStartBelowDepth(in.startLevel, in.finalDepth);
}

void PeckSequence::start()
{
    p_.add("G0", ps_.a3, ps_.s * r(in_.startLevel));
}

void PeckSequence::drill(double first, double second)
{
    p_.add("G1", ps_.a1, r(first), ps_.a2, r(second), "F", in_.feed);
    // The pecks from the start level down, every hole ending with a peck at
    // the final depth; the plunge is written unrounded.
    cutLevels(in_.startLevel, in_.depthStep, in_.finalDepth, [&](double level) {
        p_.add("G1", ps_.a3, ps_.s * level, "F", in_.plungeFeed);
        p_.add("G0", ps_.a3, ps_.s * r(level + kRetractClearance));
    });
    p_.add("G0", ps_.a3, ps_.s * r(in_.startLevel));
}

void drillOnCircle(PeckSequence& peck, double count, double firstAngle, double step, double radius)
{
    // The index stays a double like the count, so a huge count only runs
    // into the program's line bound.
    const double holes = std::fabs(count);
    for (double index = 0; index < holes; index += 1) {
        const double angle = firstAngle + index * step;
        peck.drill(std::cos(angle * kDegree) * radius, std::sin(angle * kDegree) * radius);
    }
}

} // namespace kavro::drilling
