#pragma once

#include "frame/form.h"

namespace kavro::circular {

// The parameter diagram of the ring forms: their own plan view at the top
// left beside the side view, the feed and side-step sketches and the tool
// sketch they share. The plan view reaches far enough right to hold the arc
// feed box over its arrow and far enough down to hold the diameter boxes
// under it; the side-step sketch reaches far enough right to hold the side
// step box under its dimension. The shared panels are drawn for these
// dividers.
constexpr DiagramPanels ringPanels(const char* planView)
{
    return {
        .names = {planView, "ring_side_view", "ring_feed_sidestep", "ring_tool_endmill"},
        .upperDivider = 6600,
        .lowerDivider = 6000,
        .middle = 2880,
    };
}

} // namespace kavro::circular
