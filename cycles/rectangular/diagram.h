#pragma once

// The rectangle area facing and the rectangle outline lay their width box
// at the right of a plan view wider than half the diagram, and their side
// step box at the right of a wider feed sketch: both share these dividers
// and the panels drawn for them.
namespace kavro::rectangular {

inline constexpr int kWidePlanDivider = 6300; // twips from the diagram's left edge, upper row
inline constexpr int kWideFeedDivider = 5700; // lower row

} // namespace kavro::rectangular
