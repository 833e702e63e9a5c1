// Links a player can draw on a board at rest: the strong player's longest one and the naive player's random
// one.
#pragma once

#include <random>
#include <vector>

#include "tools/autoplay/board_view.h"
#include "tools/sim/sim_command.h"

namespace autoplay {

using Link = std::vector<sim::Cell>;

// Cells tried per component of like pieces; the longest path is found exactly on small components and
// almost always on large ones, where a path through every piece is found early.
inline constexpr long kSearchBudget = 6000;

// The longest link of three or more pieces; among the longest, the one that does most for the open goals
// (pieces of a goal kind, land under it, ice and mud beside it, collectibles above it). Empty when none.
Link longestLink(const BoardView& view, long budget = kSearchBudget);

// A random walk of three or more like pieces from a random start, cut at a random length. While a
// tutorial hint shows its link, that link. Empty when the board has no link.
Link randomLink(const BoardView& view, std::mt19937& random);

} // namespace autoplay
