#include "cycles/circular/ring.h"

#include "frame/tool_path.h"

#include <cmath>

namespace kavro::circular {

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

void centredRingsPath(const RingInputs& in, double finalRadius, const PlaneSetup& ps, Program& p)
{
    const double surface = 0;
    p.add("G0", ps.a1, 0.0, ps.a2, 0.0);
    p.add(ps.a3, ps.s * surface);

    // The pass count is a double: a huge quotient must not become an int.
    const double passCount = std::trunc(finalRadius / in.sideStep) + 1;
    const double spacing = finalRadius / passCount;
    const char* word = arcWord(in.cutDirection);

    cutLevels(surface, in.depthStep, in.finalDepth, [&](double level) {
        p.add("G1", ps.a3, ps.s * r(level), "F", in.plungeFeed);

        // The tolerance lets the last ring land on the final radius although
        // the sum of spacings may pass it by a rounding error.
        for (double ring = spacing; ring - finalRadius < 0.0001; ring += spacing)
            writeRing(p, ps, ring, in.feed, in.arcFeed, word);

        writeLeadOut(p, ps, finalRadius, spacing, in.arcFeed, word);
        p.add("G0", ps.a3, ps.s * r(level + kRetractClearance));
        p.add("G0", ps.a1, 0.0, ps.a2, 0.0);
    });

    p.add("G0", ps.a3, ps.s * surface);
}

} // namespace kavro::circular
