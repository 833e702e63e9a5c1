// The casual player's choice: a person who traces the big groups of like pieces, takes one of the longer
// links at random and heeds the goals only some of the time.
#pragma once

#include <random>

#include "tools/autoplay/board_view.h"
#include "tools/autoplay/link_search.h"

namespace autoplay {

// Share of the moves on which the casual player looks for what the goals need first.
inline constexpr double kCasualGoalAttention = 0.4;
// A link at least this share of the longest one traced counts among "the longer links".
inline constexpr double kCasualLongShare = 0.7;

// One link for the casual player: per group of like pieces one path traced by hand (from a random piece,
// along the edge of the group, now and then off it), then, on a move where it heeds the goals, the traced
// link that does most for them, else one of the longer ones at random. While a tutorial hint shows its
// link, that link. Empty when the board has no link.
Link casualLink(const BoardView& view, std::mt19937& random);

} // namespace autoplay
