#pragma once

#include "frame/form.h"

namespace kavro::rectangular {

// The panels of the rectangle area facing and the rectangle outline. Both
// lay their width box at the right of a plan view wider than half the
// diagram and their side step box at the right of a wider feed sketch; the
// feed sketch and the tool sketch are drawn for the lower divider. The
// outline's width box stands on the dimension at the right of its plan
// view; the area facing's stands between the area and that dimension, so
// its plan view reaches further right, beside a narrower side view. Each
// side view is drawn for its form's upper divider.
constexpr DiagramPanels widePlanPanels(const char* planView, const char* sideView, int upperDivider)
{
    return {
        .names = {planView, sideView, "feed_sidestep_wide", "tool_endmill_narrow"},
        .upperDivider = upperDivider,
        .lowerDivider = 5700,
    };
}

} // namespace kavro::rectangular
