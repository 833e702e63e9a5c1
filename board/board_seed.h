// Where each new board gets its random seed: the clock, or a fixed start that replays and tests set.
#pragma once

#include <cstdint>

namespace px {
class Engine;
}

namespace board_seed {

// Boards made on this engine are seeded first, first + 1, ... instead of from the clock.
void fixFirst(px::Engine& engine, uint32_t first);

// The seed for the board being set up: the next fixed value (replays and tests set the first one), or
// the clock in milliseconds (seconds * 1000 + microseconds / 1000, truncated to 32 bits).
uint32_t next();

} // namespace board_seed
