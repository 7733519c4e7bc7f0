#pragma once

#include <cmath>

namespace kavro {

// The lift above a depth level after it is cut (level retract, chip-break
// retract).
inline constexpr double kRetractClearance = 0.5;

// The arc word of the cycles that turn by the cut direction: "G2" for 0,
// "G3" for every other value.
inline const char* arcWord(double cutDirection)
{
    return cutDirection == 0 ? "G2" : "G3";
}

// The level loop every cycle cuts its depth levels with: from `start` the
// depth level goes down by the depth step's magnitude each round, is set to
// the final depth when it falls below it, and is cut by `cutLevel(level)`;
// the loop ends after the level that reaches the final depth, so at least
// one level is cut. Each level comes from the one before by one subtraction.
// A step too small to lower the level never ends the loop by itself: every
// cut writes lines, and the program's line bound refuses it.
template <typename CutLevel>
void cutLevels(double start, double depthStep, double finalDepth, CutLevel&& cutLevel)
{
    const double step = std::fabs(depthStep);
    double level = start;
    do {
        level -= step;
        if (level < finalDepth)
            level = finalDepth;
        cutLevel(level);
    } while (level > finalDepth);
}

} // namespace kavro
