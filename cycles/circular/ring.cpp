#include "cycles/circular/ring.h"

#include "frame/tool_path.h"

#include <cmath>

namespace kavro::circular {

namespace {

// A ring that lies less than this beyond its limit is still cut, so that the
// last ring lands on the final radius although the sum of spacings may pass
// it by a rounding error.
constexpr double kPassTolerance = 0.0001;

// How far the exit move runs out from the finishing circle.
constexpr double kExitOverrun = 2;

} // namespace

void writeRing(Program& p, const PlaneSetup& ps, double radius, double feed, double arcFeed, const char* word)
{
    p.add("G1", ps.a1, r(radius), "F", feed);
    p.add(word, ps.a1, r(radius), ps.c1, -r(radius), ps.c2, "0", "F", arcFeed);
}

void writeLeadOut(Program& p, const PlaneSetup& ps, double finalRadius, double spacing, double arcFeed,
                  const char* word)
{
    p.add(word, ps.a1, r(finalRadius - spacing), ps.c1, r(-(spacing / 2)), ps.c2, "0", "F", arcFeed);
}

void ringsPath(const RingInputs& in, const PlaneSetup& ps, Program& p)
{
    const double surface = 0;
    // Every level plunges at the entry point and comes back to it; its
    // radius is written as computed.
    const double entry = in.way == RingWay::FromCentre ? 0.0 : in.startRadius;
    p.add("G0", ps.a1, entry, ps.a2, 0.0);
    p.add(ps.a3, ps.s * surface);

    // The side step divides the width the rings cover into equal spacings,
    // none larger than it. The inward rings take the final radius as that
    // width however far out they start: how far out only decides how many
    // rings lie outside the final radius. The pass count is a double: a huge
    // quotient must not become an int.
    const double width = in.way == RingWay::Outward ? in.finalRadius - in.startRadius : in.finalRadius;
    const double passCount = std::trunc(width / in.sideStep) + 1;
    const double spacing = width / passCount;
    const char* word = arcWord(in.cutDirection);
    auto ring = [&](double radius) { writeRing(p, ps, radius, in.feed, in.arcFeed, word); };

    cutLevels(surface, in.depthStep, in.finalDepth, [&](double level) {
        p.add("G1", ps.a3, ps.s * r(level), "F", in.plungeFeed);

        if (in.way == RingWay::Inward) {
            // Each ring comes from the one before by one subtraction; once
            // the next would lie inside the final radius, the finishing
            // circle is cut on the final radius itself.
            for (double radius = entry; in.finalRadius - radius < kPassTolerance;) {
                ring(radius);
                radius -= spacing;
                if (radius < in.finalRadius)
                    ring(in.finalRadius);
            }
            p.add("G1", ps.a1, r(in.finalRadius + kExitOverrun), "F", in.arcFeed);
        } else {
            // Each ring comes from the one before by one addition.
            const double first = in.way == RingWay::FromCentre ? spacing : entry;
            for (double radius = first; radius - in.finalRadius < kPassTolerance; radius += spacing)
                ring(radius);
            writeLeadOut(p, ps, in.finalRadius, spacing, in.arcFeed, word);
        }

        p.add("G0", ps.a3, ps.s * r(level + kRetractClearance));
        p.add("G0", ps.a1, entry, ps.a2, 0.0);
    });

    p.add("G0", ps.a3, ps.s * surface);
}

} // namespace kavro::circular
