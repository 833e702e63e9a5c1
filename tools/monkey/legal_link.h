// Links a player could draw on a board at rest: like pieces, each a neighbour of the one before.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "tools/sim/sim_command.h"

class GameScene;

namespace monkey {

// A random legal link of three or more cells (at most `longest`), or none when the board has none.
std::optional<std::vector<sim::Cell>> randomLegalLink(const GameScene& board, std::mt19937& random,
                                                      size_t longest);
// Whether the cells, in order, are a link the board must take when released.
bool isLegalLink(const GameScene& board, const std::vector<sim::Cell>& cells);

} // namespace monkey
