// Links a player can draw on a board at rest: the strong player's longest one and the naive player's random
// one, and the graph of like pieces the other players walk.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "tools/autoplay/board_view.h"
#include "tools/sim/sim_command.h"

namespace autoplay {

using Link = std::vector<sim::Cell>;

inline constexpr int kCells = kBoardSize * kBoardSize;
inline constexpr size_t kMinLink = 3;

// The pieces that can join a link of `kind` (cells as col * kBoardSize + row), their neighbours among them
// and what each is worth to the open goals.
struct KindGraph {
    std::array<std::vector<int>, kCells> next;
    std::array<int, kCells> value{};
    std::vector<int> starts; // pieces of the kind itself: a colour booster cannot start a link
    std::vector<int> members;
};

KindGraph graphOf(const BoardView& view, int kind);
// The connected groups of the graph, largest first.
std::vector<std::vector<int>> componentsOf(const KindGraph& graph);
// The fruit kinds that can start a link, in order.
std::vector<int> kindsOnBoard(const BoardView& view);
Link linkOf(const std::vector<int>& path);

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
