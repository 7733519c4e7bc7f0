#pragma once

// The concentric full circle (ring) about the work origin that the circle
// cycles cut, and the moves around it.

#include "frame/plane.h"
#include "frame/program.h"

namespace kavro::circular {

// What a circle cycle hands over from its boxes, each as converted.
struct RingInputs {
    double finalDepth; // the floor of the last level
    double depthStep; // the depth of one level, used through its absolute value
    double sideStep; // the largest spacing between rings
    double feed; // the step-over moves
    double plungeFeed; // the plunge to each level
    double arcFeed; // the circles and arcs
    double cutDirection; // 0 turns "G2", any other value "G3"
};

// A ring: the step-over along the first axis out to the radius, then the
// full circle about the work origin that ends where it starts.
void writeRing(Program& p, const PlaneSetup& ps, double radius, double feed, double arcFeed, const char* word);

// The half circle of radius spacing / 2 from the last ring (on the final
// radius) inward to the radius of the ring before it.
void writeLeadOut(Program& p, const PlaneSetup& ps, double finalRadius, double spacing, double arcFeed,
                  const char* word);

// Levels of rings from one pass spacing out to the final radius, each
// plunged and left at the work origin: entry move, levels, final retract.
void centredRingsPath(const RingInputs& in, double finalRadius, const PlaneSetup& ps, Program& p);

} // namespace kavro::circular
