#pragma once

#include "frame/form.h"

namespace kavro::rectangular {

// The panels of the rectangle area facing and the rectangle outline. Both
// lay their width box at the right of a plan view wider than half the
// diagram and their side step box at the right of a wider feed sketch; the
// side view, the feed sketch and the tool sketch are drawn for these
// dividers.
constexpr DiagramPanels widePlanPanels(const char* planView)
{
    return {
        .names = {planView, "side_view_narrow", "feed_sidestep_wide", "tool_endmill_narrow"},
        .upperDivider = 6300,
        .lowerDivider = 5700,
    };
}

} // namespace kavro::rectangular
