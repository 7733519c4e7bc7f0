#pragma once

// The concentric full circle (ring) about the work origin that the circle
// cycles cut, and the moves around it.

#include "frame/form.h"
#include "frame/plane.h"
#include "frame/program.h"
#include "frame/tool_path.h"

namespace kavro::circular {

// The boxes the circle forms share.
enum Box : int {
    Diameter = 2,
    DepthStep = 4,
    FinalDepth = 5,
    Feed = 6,
    SideStep = 7,
    PlungeFeed = 8,
    Tool = 9,
    ArcFeed = 10,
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
void centredRingsPath(const Values& v, const PlaneSetup& ps, Program& p, double finalRadius);

} // namespace kavro::circular
