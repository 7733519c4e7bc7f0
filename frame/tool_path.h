#pragma once

#include "frame/messages.h"

#include <cmath>
#include <optional>
#include <string>

namespace kavro {

// The lift above a depth level after it is cut (level retract, chip-break
// retract).
inline constexpr double kRetractClearance = 0.5;

// The refusal of the cycles that move at rapid between cuts at a start
// level: one below the final depth would send those moves into the work
// piece. A start level at the final depth is allowed.
inline std::optional<std::string> refuseStartBelowDepth(double startLevel, double finalDepth)
{
    if (startLevel < finalDepth)
        return msg::kStartBelowDepth;
    return std::nullopt;
}

// The arc word of the cycles that turn by the cut direction: "G2" for 0,
// "G3" for every other value.
inline const char* arcWord(double cutDirection)
{
    return cutDirection == 0 ? "G2" : "G3";
}

// The level loop every cycle cuts its depth levels with: from `start` the
// depth level goes down by `step` each round, is set to the final depth
// when it falls below it, and is cut by `cutLevel(level)`; the loop ends
// after the level that reaches the final depth, so at least one level is
// cut. Each level comes from the one before by one subtraction. The step is
// used as given: a negative one raises the level. A step that never brings
// the level down to the final depth never ends the loop by itself: every
// cut writes lines, and the program's line bound refuses it.
template <typename CutLevel>
void cutLevelsBy(double start, double step, double finalDepth, CutLevel&& cutLevel)
{
    double level = start;
    do {
        level -= step;
        if (level < finalDepth)
            level = finalDepth;
        cutLevel(level);
    } while (level > finalDepth);
}

// The level loop of the cycles that take the depth step's magnitude.
template <typename CutLevel>
void cutLevels(double start, double depthStep, double finalDepth, CutLevel&& cutLevel)
{
    cutLevelsBy(start, std::fabs(depthStep), finalDepth, cutLevel);
}

} // namespace kavro
