// Where each new board gets its random seed: the clock, or a fixed start that replays and tests set.
#pragma once

#include <cstdint>
#include <optional>

namespace board_seed {

// From now on the boards are seeded first, first + 1, first + 2, ... (the scenario runner's --seed N).
void fix(uint32_t first);
// Back to the clock.
void unfix();
// The seed for the board being set up: the next fixed value, or the clock in milliseconds
// (seconds * 1000 + microseconds / 1000, truncated to 32 bits).
uint32_t next();

} // namespace board_seed
