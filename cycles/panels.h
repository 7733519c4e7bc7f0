#pragma once

#include "frame/form.h"

namespace kavro {

// The parameter diagram the pocket and the ring cycles share: their own plan
// view at the top left beside the side view, the feed and side-step sketches
// and the tool sketch. The plan view reaches far enough right to hold a box
// over the dimension at its right edge and far enough down to hold the boxes
// under it; the side-step sketch reaches far enough right to hold the side
// step box under its dimension. The shared panels are drawn for these
// dividers.
constexpr DiagramPanels millingPanels(const char* planView)
{
    return {
        .names = {planView, "mill_side_view", "mill_feed_sidestep", "mill_tool_endmill"},
        .upperDivider = 6600,
        .lowerDivider = 6000,
        .middle = 2880,
    };
}

} // namespace kavro
