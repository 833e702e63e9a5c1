// Shrinking a wanted window size to fit a display's usable area, keeping its aspect ratio.
#pragma once

#include "platform/core/geometry.h"

namespace px {

// `wanted` when it fits inside `usable` (or `usable` is empty: nothing known); otherwise the largest
// size of exactly the same aspect ratio inside it, in whole points, or, where that would be much smaller
// (sides without a small common ratio), the largest whole-point size of nearly that ratio.
Size fitWindowInside(Size wanted, Size usable);

} // namespace px
