#pragma once

// The concentric full circle (ring) about the work origin that the circle
// cycles cut, the moves around it, and the one ring path that cuts them
// level by level in the variants the cycles need.

#include "frame/plane.h"
#include "frame/program.h"

namespace kavro::circular {

// Which way a level's rings run, where the tool enters them and how it
// leaves the last one.
enum class RingWay {
    // Plunge at the work origin; rings from one pass spacing out to the
    // final radius; a lead-out arc leaves the last.
    FromCentre,
    // Plunge on the start radius; rings from it out to the final radius; a
    // lead-out arc leaves the last.
    Outward,
    // Plunge on the start radius, outside the final radius; rings from it in
    // to the final radius, closed by a finishing circle on it; a straight
    // exit move outward leaves it.
    Inward,
};

// What a circle cycle hands over: the radii it computed from its boxes and
// the boxes' values, each as converted.
struct RingInputs {
    RingWay way = RingWay::FromCentre;
    double startRadius = 0; // tool centre at the entry point (Outward, Inward)
    double finalRadius = 0; // tool centre on the last ring, the finished size
    double finalDepth = 0; // the floor of the last level
    double depthStep = 0; // the depth of one level, used through its absolute value
    double sideStep = 0; // the largest spacing between rings
    double feed = 0; // the step-over moves
    double plungeFeed = 0; // the plunge to each level
    double arcFeed = 0; // the circles, arcs and the exit move
    double cutDirection = 0; // 0 turns "G2", any other value "G3"
};

// A ring: the step-over along the first axis out to the radius, then the
// full circle about the work origin that ends where it starts.
void writeRing(Program& p, const PlaneSetup& ps, double radius, double feed, double arcFeed, const char* word);

// The half circle of radius spacing / 2 from the last ring (on the final
// radius) inward to the radius of the ring before it.
void writeLeadOut(Program& p, const PlaneSetup& ps, double finalRadius, double spacing, double arcFeed,
                  const char* word);

// The whole path between header and footer: the entry move, the levels of
// rings, each plunged at the entry point and left back there, and the final
// retract.
void ringsPath(const RingInputs& in, const PlaneSetup& ps, Program& p);

} // namespace kavro::circular
