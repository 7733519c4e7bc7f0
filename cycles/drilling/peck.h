#pragma once

// The peck sequence every hole pattern drills its holes with: explicit
// moves, no canned drilling cycle and no dwell. A pattern calls start()
// once, right after the program header, then drill() once for each hole in
// its drilling order; the full footer follows the last hole.

#include "frame/plane.h"
#include "frame/program.h"

#include <optional>
#include <string>

namespace kavro::drilling {

// Degrees to radians as the hole patterns turn their angles: pi taken as
// 3.14159265.
inline constexpr double kDegree = 3.14159265 / 180;

// Where every hole pattern splits the lower half of its diagram, in twips
// from its left edge: the pattern's sketch at the left takes the wider part,
// and the feed sketches "tool_drill" and "tool_drill_grid" (the grid's, with
// a feed mark by the downward arrow too) are drawn for the narrower part.
inline constexpr int kDrillFeedDivider = 6480;

// What a hole pattern hands over from its boxes, each as converted.
struct PeckInputs {
    double startLevel; // where the tool moves between holes and returns to
    double finalDepth; // the bottom of every hole
    double depthStep;  // the depth of one peck, used through its absolute value
    double feed;       // the positioning moves
    double plungeFeed; // the plunge moves
};

// The refusal every hole pattern makes after its validation chain: a start
// level below the bottom of the holes would run every positioning move
// through the work piece. A start level at the final depth is allowed.
std::optional<std::string> refusePeckInputs(const PeckInputs& in);

class PeckSequence {
public:
    PeckSequence(const PeckInputs& in, const PlaneSetup& ps, Program& p) : in_(in), ps_(ps), p_(p) {}

    // The start-level retract before the first hole.
    void start();
    // One hole at (first axis, second axis): the positioning move at the
    // feed, the pecks down to the final depth, the start-level retract.
    void drill(double first, double second);

private:
    PeckInputs in_;
    const PlaneSetup& ps_;
    Program& p_;
};

// Holes on a circle of `radius` about the work origin, drilled one after
// another: the first at `firstAngle` degrees, each further one `step`
// degrees on, while the hole's index is below the count's magnitude (the
// count need not be whole). A hole's angle is the first angle plus its index
// times the step, so past a full turn the holes go round again.
void drillOnCircle(PeckSequence& peck, double count, double firstAngle, double step, double radius);

} // namespace kavro::drilling
